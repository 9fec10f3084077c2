// The Account tab and the sign-in form over the test service.

#include "CloudTestSupport.h"

#include "Vistrel/cloud/CloudTexts.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VLinkButton.h"
#include "Vistrel/settings/account/AccountSettings.h"
#include "Vistrel/sharing/CloudSignInView.h"

#include <QJsonDocument>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using namespace cloud;
using testing::CloudRig;
using testing::CloudTestServer;
using testing::waitFor;

QJsonObject video(const QString& id, const QString& title, const QString& url = {}) {
    return {{QStringLiteral("id"), id},
            {QStringLiteral("url"), url.isEmpty() ? QStringLiteral("https://watch.vistrel.test/v/") + id : url},
            {QStringLiteral("title"), title},
            {QStringLiteral("status"), QStringLiteral("ready")},
            {QStringLiteral("visibility"), QStringLiteral("link")},
            {QStringLiteral("hasPassword"), false},
            {QStringLiteral("allowComments"), true},
            {QStringLiteral("allowDownload"), false},
            {QStringLiteral("bytes"), 1000},
            {QStringLiteral("duration"), 3.0},
            {QStringLiteral("views"), 3},
            {QStringLiteral("createdAt"), QStringLiteral("2026-12-01T10:00:00Z")}};
}

TEST(CloudTextsTest, WritesTheDetailsLineOfALink) {
    Video plain{.id = QStringLiteral("v"), .status = QStringLiteral("ready"), .visibility = QStringLiteral("link"), .views = 3};
    EXPECT_EQ(linkDetails(plain, false), QStringLiteral("3 views"));
    Video all = plain;
    all.visibility = QStringLiteral("workspace");
    all.hasPassword = true;
    all.expiresAt = QStringLiteral("2027-01-05T10:00:00Z");
    all.status = QString();
    const QStringList parts = linkDetails(all, false).split(QStringLiteral(" · "));
    ASSERT_EQ(parts.size(), 5);
    EXPECT_EQ(parts[1], QStringLiteral("team only"));
    EXPECT_EQ(parts[2], QStringLiteral("password"));
    EXPECT_TRUE(parts[3].startsWith(QStringLiteral("expires ")));
    EXPECT_EQ(parts[4], QStringLiteral("upload incomplete"));
    for (const char* unread : {"2027-01-05T10:00:00.250Z", "2027-01-05", "soon"}) {
        all.expiresAt = QString::fromLatin1(unread);
        EXPECT_FALSE(linkDetails(all, false).contains(QStringLiteral("expires"))) << unread;
    }
    const std::pair<double, const char*> clocks[] = {{42, "0:42"}, {3599, "59:59"}, {3600, "1:00:00"}, {3725.9, "1:02:05"}, {-5, "0:00"},
                                                      {5.55e67, "2500000000000000:00:00"}};
    for (const auto& [seconds, text] : clocks)
        EXPECT_EQ(clockText(seconds), QString::fromLatin1(text));
}

TEST(CloudSignInViewTest, SendsACodeThenSignsInWithIt) {
    CloudRig rig;
    CloudSignInView view(*rig.cloud);
    view.emailField()->setText(QStringLiteral("ada.example.com"));
    EXPECT_FALSE(view.sendButton()->isEnabled());
    // Return sends whatever the button says; the service refuses.
    rig.server.fault = [](const CloudTestServer::Request&) {
        return CloudTestServer::Fault{.status = 400, .body = R"({"error":"bad_email","message":"<b>That</b> isn't an address."})"};
    };
    emit view.emailField()->returnPressed();
    ASSERT_TRUE(waitFor([&] { return view.error().has_value(); }));
    EXPECT_FALSE(view.codeSent());
    EXPECT_EQ(*view.error(), QStringLiteral("<b>That</b> isn't an address.")); // shown as it came, as plain text

    // A code mailed a moment ago is still good.
    rig.server.fault = [](const CloudTestServer::Request&) {
        return CloudTestServer::Fault{.status = 429, .body = R"({"error":"slow_down"})"};
    };
    view.emailField()->setText(QStringLiteral("ada@example.com"));
    EXPECT_TRUE(view.sendButton()->isEnabled());
    view.sendButton()->click();
    ASSERT_TRUE(waitFor([&] { return view.codeSent(); }));
    EXPECT_FALSE(view.error());

    rig.server.fault = {};
    view.useAnotherEmail();
    view.sendCode();
    ASSERT_TRUE(waitFor([&] { return view.codeSent() && !view.working(); }));
    const QString code = rig.server.codeFor(QStringLiteral("ada@example.com"));
    for (const QString& typed : {QStringLiteral("12345"), QStringLiteral("1234567")}) {
        view.codeField()->setText(typed);
        EXPECT_FALSE(view.signInButton()->isEnabled()) << typed.toStdString();
    }
    view.codeField()->setText(QStringLiteral(" ") + code + QStringLiteral("\t"));
    EXPECT_FALSE(view.signInButton()->isEnabled()); // the spaces count for the button
    emit view.codeField()->returnPressed();
    ASSERT_TRUE(waitFor([&] { return rig.cloud->me().has_value(); }));
    EXPECT_TRUE(rig.cloud->hasToken());
}

class AccountModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(rig.signIn());
        model = std::make_unique<AccountModel>(*rig.cloud, AccountModel::Hooks{
            .confirm = [this](const QString& title, const QString&, const QString&) {
                asked.append(title);
                return answer;
            },
            .copy = [this](const QString& text) { copied = text; },
            .open = [this](const QUrl& link) { opened.append(link); }});
    }

    // Waits until the model's last action ended (no request of it is still out).
    void settle() {
        qsizetype before = -1;
        while (rig.server.requests().size() != before) {
            before = rig.server.requests().size();
            waitFor([] { return false; }, 150);
        }
    }

    CloudRig rig;
    std::unique_ptr<AccountModel> model;
    QStringList asked;
    bool answer = true;
    QString copied;
    QList<QUrl> opened;
};

TEST_F(AccountModelTest, CreatesAWorkspaceInvitesChangesARoleAndLeaves) {
    model->newWorkspace = QStringLiteral("   ");
    EXPECT_FALSE(model->canCreate());
    model->newWorkspace = QStringLiteral(" Design ");
    ASSERT_TRUE(model->canCreate());
    model->create();
    ASSERT_TRUE(waitFor([&] { return rig.cloud->me() && rig.cloud->me()->workspaces.size() == 1; }));
    const Workspace made = rig.cloud->me()->workspaces.first();
    EXPECT_EQ(made.name, QStringLiteral(" Design ")); // sent as typed
    EXPECT_EQ(model->newWorkspace, QString());
    EXPECT_EQ(AccountModel::workspaceTitle(made), QStringLiteral(" Design  (Owner)"));

    model->choose(made.id);
    ASSERT_TRUE(waitFor([&] { return model->shownDetail().has_value(); }));
    EXPECT_TRUE(model->owns());
    model->inviteEmail = QStringLiteral("bob+team@example.com");
    model->inviteRole = QStringLiteral("admin");
    model->sendInvite();
    ASSERT_TRUE(waitFor([&] { return model->shownDetail() && model->shownDetail()->invites.size() == 1; }));
    EXPECT_EQ(model->message(), QStringLiteral("Invite sent to bob+team@example.com."));
    EXPECT_EQ(model->inviteEmail, QString());

    // Bob joins with the whole link, typed with spaces around it.
    CloudRig::signInOther(rig, QStringLiteral("bob+team@example.com"), [&](VistrelCloud& bob) {
        const QString link = QStringLiteral("  https://vistrel.app/invite/") +
                             rig.server.inviteTokenFor(made.id, QStringLiteral("bob+team@example.com")) + QStringLiteral("\n");
        AccountModel bobs(bob, {});
        bobs.inviteCode = link;
        bobs.join();
        ASSERT_TRUE(waitFor([&] { return bobs.message() == QStringLiteral("Joined."); }));
        EXPECT_EQ(bob.me()->workspaces.size(), 1);
    });

    model->choose(made.id);
    ASSERT_TRUE(waitFor([&] { return model->shownDetail() && model->shownDetail()->members.size() == 2; }));
    const Member bob = model->shownDetail()->members.last();
    EXPECT_EQ(bob.role, QStringLiteral("admin"));
    model->setRole(bob, QStringLiteral("member"));
    ASSERT_TRUE(waitFor([&] { return model->shownDetail() && model->shownDetail()->members.last().role == QLatin1String("member"); }));
    const auto roleChange = rig.server.requestsTo("PATCH", QStringLiteral("/api/workspaces/"));
    EXPECT_EQ(QJsonDocument::fromJson(roleChange.last().body).object().value(QLatin1String("role")).toString(), QStringLiteral("member"));

    answer = false;
    model->remove(bob);
    EXPECT_EQ(asked.last(), QStringLiteral("Remove bob+team@example.com?"));
    settle();
    EXPECT_EQ(model->shownDetail()->members.size(), 2); // cancelled: nothing sent

    answer = true;
    model->deleteWorkspace();
    EXPECT_EQ(asked.last(), QStringLiteral("Delete “ Design ”?"));
    ASSERT_TRUE(waitFor([&] { return rig.cloud->me()->workspaces.isEmpty(); }));
    EXPECT_FALSE(model->shownDetail());
    EXPECT_FALSE(model->selected());
}

TEST_F(AccountModelTest, RevokesAnInviteWithTheAddressEncodedInTheQuery) {
    const QString id = rig.server.addWorkspace(QStringLiteral("ada@example.com"), QStringLiteral("Ops"));
    rig.cloud->refresh();
    model->choose(id);
    ASSERT_TRUE(waitFor([&] { return model->shownDetail().has_value(); }));
    model->inviteEmail = QStringLiteral("zoë+1 x@example.com");
    model->sendInvite();
    ASSERT_TRUE(waitFor([&] { return model->shownDetail() && model->shownDetail()->invites.size() == 1; }));
    model->revoke(model->shownDetail()->invites.first());
    ASSERT_TRUE(waitFor([&] { return model->shownDetail() && model->shownDetail()->invites.isEmpty(); }));
    const auto revoked = rig.server.requestsTo("DELETE", QStringLiteral("/api/workspaces/"));
    EXPECT_EQ(revoked.last().rawPath, "/api/workspaces/" + id.toUtf8() + "/invites?email=zo%C3%AB%2B1%20x%40example.com");
}

TEST_F(AccountModelTest, KeepsHostileIdsInsideTheirOwnPathSegment) {
    // Ids come from the service; one that names another path stays a single segment.
    model->choose(QStringLiteral("../videos/vid-9?x=#y"));
    settle();
    const CloudTestServer::Request last = rig.server.requests().last();
    EXPECT_EQ(last.rawPath, "/api/workspaces/..%2Fvideos%2Fvid-9%3Fx%3D%23y");
    EXPECT_EQ(last.segments.size(), 3);
    const int before = rig.server.requests().size();
    model->choose(QStringLiteral(".."));
    settle();
    EXPECT_EQ(rig.server.requests().size(), before); // never sent
    EXPECT_TRUE(model->errorLine().has_value());
}

TEST_F(AccountModelTest, ListsCopiesOpensAndDeletesLinks) {
    rig.server.addVideo(QStringLiteral("ada@example.com"), video(QStringLiteral("v1"), QStringLiteral("Demo")));
    bool loaded = false;
    model->reloadVideos([&] { loaded = true; });
    ASSERT_TRUE(waitFor([&] { return loaded; }));
    ASSERT_EQ(model->videos().size(), 1);
    model->copyLink(model->videos().first());
    EXPECT_EQ(copied, QStringLiteral("https://watch.vistrel.test/v/v1"));
    EXPECT_EQ(model->message(), QStringLiteral("Link copied."));
    model->openLink(model->videos().first());
    EXPECT_EQ(opened.size(), 1);

    answer = false;
    model->confirmDelete(model->videos().first());
    EXPECT_EQ(asked.last(), QStringLiteral("Delete “Demo”?"));
    EXPECT_EQ(model->message(), QStringLiteral("Link copied.")); // a cancel touches nothing
    answer = true;
    model->confirmDelete(model->videos().first());
    ASSERT_TRUE(waitFor([&] { return model->videos().isEmpty(); }));
    EXPECT_EQ(model->message(), std::nullopt);
}

TEST_F(AccountModelTest, ALinkOfAnotherSchemeFailsTheListAndIsNeverOpened) {
    rig.server.addVideo(QStringLiteral("ada@example.com"), video(QStringLiteral("v1"), QStringLiteral("Demo")));
    rig.server.addVideo(QStringLiteral("ada@example.com"),
                        video(QStringLiteral("v2"), QStringLiteral("Trap"), QStringLiteral("file:///home/ada/.bashrc")));
    bool loaded = false;
    model->reloadVideos([&] { loaded = true; });
    ASSERT_TRUE(waitFor([&] { return loaded; }));
    EXPECT_TRUE(model->videos().isEmpty());
    model->openLink(Video{.id = QStringLiteral("x"), .url = QUrl(QStringLiteral("vistrel://record"))});
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(AccountModelTest, SavesTheDisplayNameAndSignsOutKeepingTheErrorLine) {
    EXPECT_FALSE(model->canSaveName()); // empty name, empty field
    model->name = QStringLiteral("Ada ");
    ASSERT_TRUE(model->canSaveName());
    model->saveName();
    ASSERT_TRUE(waitFor([&] { return rig.cloud->me()->name == QStringLiteral("Ada "); }));
    EXPECT_FALSE(model->canSaveName());

    rig.server.fault = [](const CloudTestServer::Request&) { return CloudTestServer::Fault{.status = 500}; };
    model->name = QStringLiteral("B");
    model->saveName();
    ASSERT_TRUE(waitFor([&] { return model->errorLine().has_value(); }));
    model->signOut();
    EXPECT_FALSE(rig.cloud->me());
    EXPECT_EQ(model->name, QString());
    EXPECT_EQ(model->errorLine(), QStringLiteral("The server returned an error (HTTP 500)."));
}

TEST(AccountSettingsTest, ShowsTheSignInFormThenTheAccount) {
    CloudRig rig;
    AccountSettings pane(*rig.cloud, {.confirm = {}, .copy = [](const QString&) {}, .open = {}});
    EXPECT_TRUE(pane.signInView()->isVisibleTo(&pane));
    ASSERT_TRUE(rig.signIn());
    EXPECT_FALSE(pane.signInView()->isVisibleTo(&pane));
    ASSERT_TRUE(pane.findChild<VButton*>(QStringLiteral("settings.account.signOut")));
    pane.findChild<VButton*>(QStringLiteral("settings.account.signOut"))->click();
    EXPECT_FALSE(rig.cloud->hasToken());
    EXPECT_TRUE(pane.signInView()->isVisibleTo(&pane));
    EXPECT_FALSE(pane.signInView()->codeSent()); // a fresh form
}

} // namespace
} // namespace vistrel
