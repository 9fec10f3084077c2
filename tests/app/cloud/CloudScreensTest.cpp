// Pictures of the Account tab, the sign-in form and the Hub's links and Team pages, dark and
// light, under /tmp/cloud-shots for review by eye.

#include "CloudTestSupport.h"

#include "Vistrel/hub/HubLinks.h"
#include "Vistrel/hub/window/SharedLinksPage.h"
#include "Vistrel/hub/window/TeamPage.h"
#include "Vistrel/settings/account/AccountSettings.h"
#include "Vistrel/sharing/CloudSignInView.h"
#include "tests/app/studio/StudioScreens.h"
#include "support/TestPaths.h"

#include <QDir>
#include <QJsonArray>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using namespace cloud;
using testing::CloudRig;
using testing::waitFor;

const QString kShots = vistrel::testpaths::build(u"/screenshots/cloud");

void picture(QWidget& widget, const QString& name, QSize size) {
    QDir().mkpath(kShots);
    for (const auto& [look, theme] : StudioScreens::looks()) {
        if (look != QStringLiteral("midnight") && look != QStringLiteral("mono_white")) continue;
        const QImage image = StudioScreens::render(&widget, theme, size);
        EXPECT_FALSE(image.isNull());
        EXPECT_TRUE(image.save(kShots + u'/' + name + u'-' + look + QStringLiteral(".png")));
    }
}

QJsonObject video(const QString& id, const QString& title, qint64 bytes, const QJsonObject& extra = {}) {
    QJsonObject made{{QStringLiteral("id"), id},
                     {QStringLiteral("url"), QStringLiteral("https://watch.vistrel.test/v/") + id},
                     {QStringLiteral("title"), title},
                     {QStringLiteral("status"), QStringLiteral("ready")},
                     {QStringLiteral("visibility"), QStringLiteral("link")},
                     {QStringLiteral("hasPassword"), false},
                     {QStringLiteral("allowComments"), true},
                     {QStringLiteral("allowDownload"), false},
                     {QStringLiteral("bytes"), bytes},
                     {QStringLiteral("duration"), 42.0},
                     {QStringLiteral("views"), 12},
                     {QStringLiteral("createdAt"), QStringLiteral("2026-12-01T10:00:00Z")},
                     {QStringLiteral("ownerEmail"), QStringLiteral("ada@example.com")}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        made.insert(it.key(), it.value());
    return made;
}

class CloudScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        workspace = rig.server.addWorkspace(QStringLiteral("ada@example.com"), QStringLiteral("Product docs"));
        rig.server.addVideo(QStringLiteral("ada@example.com"),
                            video(QStringLiteral("v1"), QStringLiteral("Setting up the export queue"), 48'000'000,
                                  {{QStringLiteral("workspaceId"), workspace},
                                   {QStringLiteral("visibility"), QStringLiteral("workspace")},
                                   {QStringLiteral("hasPassword"), true},
                                   {QStringLiteral("expiresAt"), QStringLiteral("2027-01-05T10:00:00Z")},
                                   {QStringLiteral("reactions"),
                                    QJsonObject{{QStringLiteral("totals"), QJsonObject{{QStringLiteral("heart"), 3},
                                                                                       {QStringLiteral("party"), 2}}},
                                                {QStringLiteral("timestamped"),
                                                 QJsonArray{QJsonObject{{QStringLiteral("emoji"), QStringLiteral("party")},
                                                                        {QStringLiteral("atSeconds"), 12.4},
                                                                        {QStringLiteral("count"), 2}}}}}}}));
        rig.server.addVideo(QStringLiteral("ada@example.com"),
                            video(QStringLiteral("v2"), QStringLiteral("<b>Bold</b> title, shown as written"), 0,
                                  {{QStringLiteral("status"), QStringLiteral("uploading")},
                                   {QStringLiteral("workspaceId"), workspace}}));
    }

    CloudRig rig;
    QString workspace;
};

TEST_F(CloudScreensTest, AccountTabSignedOutAndIn) {
    AccountSettings pane(*rig.cloud, {.confirm = {}, .copy = [](const QString&) {}, .open = {}});
    pane.signInView()->emailField()->setText(QStringLiteral("ada@example.com"));
    picture(pane, QStringLiteral("account-signed-out"), {640, 300});
    ASSERT_TRUE(rig.signIn());
    pane.model().shown();
    ASSERT_TRUE(waitFor([&] { return pane.model().videos().size() == 2; }));
    pane.model().choose(workspace);
    ASSERT_TRUE(waitFor([&] { return pane.model().shownDetail().has_value(); }));
    pane.model().inviteEmail = QStringLiteral("bob@example.com");
    pane.model().sendInvite();
    ASSERT_TRUE(waitFor([&] { return pane.model().shownDetail() && !pane.model().shownDetail()->invites.isEmpty(); }));
    picture(pane, QStringLiteral("account-signed-in"), {640, 900});
}

TEST_F(CloudScreensTest, SignInCodeStep) {
    CloudSignInView view(*rig.cloud);
    view.emailField()->setText(QStringLiteral("ada@example.com"));
    view.sendCode();
    ASSERT_TRUE(waitFor([&] { return view.codeSent() && !view.working(); }));
    view.codeField()->setText(QStringLiteral("000000"));
    view.signIn();
    ASSERT_TRUE(waitFor([&] { return view.error().has_value(); }));
    picture(view, QStringLiteral("sign-in-code-step"), {560, 140});
}

TEST_F(CloudScreensTest, SharedLinksAndTeamPages) {
    HubLinks links(*rig.cloud, {});
    SharedLinksPage signedOut(links, {});
    picture(signedOut, QStringLiteral("shared-links-signed-out"), {760, 420});
    ASSERT_TRUE(rig.signIn());
    SharedLinksPage page(links, {});
    links.refresh();
    ASSERT_TRUE(waitFor([&] { return links.links() && links.links()->size() == 2; }));
    picture(page, QStringLiteral("shared-links"), {760, 420});

    TeamPage team(*rig.cloud, {});
    rig.cloud->refresh();
    ASSERT_TRUE(waitFor([&] { return rig.cloud->me() && !rig.cloud->me()->workspaces.isEmpty(); }));
    team.choose(workspace);
    ASSERT_TRUE(waitFor([&] { return team.videos().size() == 2; }));
    picture(team, QStringLiteral("team"), {760, 360});
}

} // namespace
} // namespace vistrel
