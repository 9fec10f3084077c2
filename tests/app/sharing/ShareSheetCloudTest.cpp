// The share sheet's Vistrel link: a stand-in render, the real chunked upload to the cloud test
// service, the sign-in inside the sheet, and pictures of each state in two themes.

#include "tests/app/cloud/CloudTestSupport.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VChip.h"
#include "Vistrel/design/controls/VChipGroup.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/sharing/CloudSignInView.h"
#include "Vistrel/sharing/ShareLinkOptionsForm.h"
#include "Vistrel/sharing/ShareSheet.h"

#include "VistrelCore/support/CancellationError.h"
#include "tests/app/editor/EditorFixture.h"
#include "tests/app/studio/StudioScreens.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>

namespace vistrel {
namespace {

using testing::CloudRig;
using testing::CloudTestServer;

const QString kShots = QStringLiteral("/tmp/sharing-shots");
const QByteArray kPoster = QByteArray("\xFF\xD8\xFF poster \xFF\xD9", 14);

class ShareSheetCloudTest : public ::testing::Test {
protected:
    void SetUp() override {
        model = fixture.open();
        model->document().edit(QStringLiteral("Transcribe"), [](Project& p) {
            p.transcript = Transcript{QStringLiteral("en-US"),
                                      {Transcript::Word(QStringLiteral("Hello"), 0.2, 0.6),
                                       Transcript::Word(QStringLiteral("there"), 0.7, 1.1)},
                                      QStringLiteral("test")};
            p.meta.title = QStringLiteral("Quarterly <b>demo</b>");
            p.captions.burnIn = false;
        });
        QDir().mkpath(kShots);
    }

    ShareRun::Environment environment() {
        ShareRun::Environment env;
        env.settings = rig.settings;
        env.keychain = rig.keychain;
        env.cloud = rig.cloud.get();
        env.cloudWait = [this](int ms, std::function<void()> then) {
            waits.append(ms);
            QMetaObject::invokeMethod(qApp, std::move(then), Qt::QueuedConnection);
        };
        env.poster = [](const Project&, const ProjectPackage&) { return std::optional<QByteArray>(kPoster); };
        env.render = [this](const Project&, const ProjectPackage&, const QString& destination,
                            const std::function<void(double)>& progress, std::stop_token stop) {
            renders.fetch_add(1);
            lastRender = destination;
            while (holdRender.load() && !stop.stop_requested())
                QThread::msleep(5);
            if (stop.stop_requested()) throw CancellationError();
            progress(1.0);
            QFile file(destination);
            if (!file.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write");
            file.write(QByteArray(3 * 1024 * 1024 + 17, 'v'));
        };
        env.copy = [this](const QString& text) { copied = text; };
        return env;
    }

    std::unique_ptr<ShareSheet> sheet() {
        auto made = std::make_unique<ShareSheet>(*model, environment(), ShareSheet::Hooks{});
        made->setAttribute(Qt::WA_DontShowOnScreen);
        made->show();
        QApplication::processEvents();
        return made;
    }

    bool ended(ShareSheet& shown) {
        return pumpUntil([&] { return !shown.run().isBusy(); }, 60000);
    }

    void picture(ShareSheet& shown, const QString& name) {
        QApplication::processEvents();
        for (const auto& [look, theme] : StudioScreens::looks()) {
            if (look != QStringLiteral("midnight") && look != QStringLiteral("mono_white")) continue;
            const QImage image = StudioScreens::render(&shown, theme, 540);
            EXPECT_TRUE(image.save(kShots + QStringLiteral("/share-cloud-") + name + u'-' + look + QStringLiteral(".png")));
        }
    }

    EditorFixture fixture;
    std::unique_ptr<EditorModel> model;
    CloudRig rig;
    QList<int> waits;
    std::atomic<int> renders = 0;
    std::atomic<bool> holdRender = false;
    QString copied;
    QString lastRender; // where the stand-in render wrote
};

TEST_F(ShareSheetCloudTest, SignedInItSendsTheVideoPosterAndCaptionsAndCopiesTheHostedLink) {
    rig.server.addWorkspace(QStringLiteral("ada@example.com"), QStringLiteral("Docs <team>"));
    ASSERT_TRUE(rig.signIn());
    rig.server.partSize = 1024 * 1024;
    auto shown = sheet();
    ASSERT_TRUE(pumpUntil([&] { return rig.cloud->me() && !rig.cloud->me()->workspaces.isEmpty(); }));
    QApplication::processEvents();
    EXPECT_EQ(shown->run().destination(), ShareRun::Destination::vistrel) << "the default destination";
    ASSERT_FALSE(shown->signInView());
    ShareLinkOptionsForm& form = *shown->linkOptionsForm();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.titleField()->text(), QStringLiteral("Quarterly <b>demo</b>"));
    EXPECT_EQ(shown->accountLine()->text(), QStringLiteral("Signed in as ada@example.com"));
    EXPECT_EQ(shown->primaryButton()->text(), QStringLiteral("Create link"));
    EXPECT_FALSE(shown->primaryButton()->isEnabled()) << "nothing goes up before consent";
    EXPECT_TRUE(form.captionsToggle()->isVisible() && form.captionsToggle()->isChecked());
    ASSERT_EQ(form.workspacePicker()->count(), 2);
    EXPECT_EQ(form.workspacePicker()->itemText(1), QStringLiteral("Docs <team>"));
    EXPECT_FALSE(form.audiencePicker()->isEnabled()) << "Personal videos have no members to keep to";
    picture(*shown, QStringLiteral("ready"));

    // The team's video, watched by members only, with a password, for 7 days.
    form.workspacePicker()->setCurrentIndex(1);
    emit form.workspacePicker()->activated(1);
    ASSERT_TRUE(form.audiencePicker()->isEnabled());
    form.audiencePicker()->setCurrentIndex(1);
    emit form.audiencePicker()->activated(1);
    form.passwordToggle()->setChecked(true);
    form.passwordField()->setText(QStringLiteral("open sesame"));
    emit form.passwordField()->textEdited(form.passwordField()->text());
    form.expiryPicker()->setCurrentIndex(2);
    emit form.expiryPicker()->activated(2);
    shown->consentToggle()->setChecked(true);
    ASSERT_TRUE(shown->primaryButton()->isEnabled());

    holdRender = true;
    shown->primaryButton()->click();
    EXPECT_EQ(shown->run().phase(), ShareRun::Phase::rendering);
    EXPECT_FALSE(form.isEnabled());
    EXPECT_FALSE(shown->destinationPicker()->isEnabled());
    EXPECT_EQ(rig.settings->text(ShareRun::consentKey(ShareRun::Destination::vistrel)), QStringLiteral("true"));
    EXPECT_TRUE(!rig.settings->contains(ShareRun::consentKey(ShareRun::Destination::bucket)));
    picture(*shown, QStringLiteral("rendering"));
    holdRender = false;
    ASSERT_TRUE(pumpUntil([&] { return shown->run().phase() == ShareRun::Phase::uploading; }, 20000));
    picture(*shown, QStringLiteral("uploading"));
    ASSERT_TRUE(ended(*shown));
    ASSERT_EQ(shown->run().phase(), ShareRun::Phase::done) << shown->run().message().toStdString();

    ASSERT_EQ(rig.server.uploads().size(), 1);
    const CloudTestServer::Upload upload = rig.server.uploads().first();
    EXPECT_TRUE(upload.completed);
    EXPECT_EQ(upload.parts.size(), 4);
    EXPECT_EQ(upload.received, 3 * 1024 * 1024 + 17);
    EXPECT_EQ(upload.poster, kPoster);
    EXPECT_TRUE(upload.captions.startsWith("WEBVTT")) << upload.captions.toStdString();
    EXPECT_TRUE(upload.captions.contains("Hello") && upload.captions.contains("there"));
    EXPECT_EQ(upload.title, QStringLiteral("Quarterly <b>demo</b>"));
    EXPECT_EQ(upload.created.value(QLatin1String("visibility")).toString(), QStringLiteral("workspace"));
    EXPECT_EQ(upload.created.value(QLatin1String("password")).toString(), QStringLiteral("open sesame"));
    EXPECT_EQ(upload.created.value(QLatin1String("expiresInDays")).toInt(), 7);
    EXPECT_FALSE(upload.created.value(QLatin1String("workspaceId")).toString().isEmpty());

    const QString link = QStringLiteral("https://watch.vistrel.test/v/") + rig.server.uploads().firstKey();
    EXPECT_EQ(copied, link);
    EXPECT_EQ(shown->linkField()->text(), link);
    picture(*shown, QStringLiteral("done"));
    // The render and the caption file are gone once the link is made.
    EXPECT_TRUE(shown->run().renderedPath().isEmpty());
    EXPECT_FALSE(QFile::exists(lastRender));
}

TEST_F(ShareSheetCloudTest, CaptionsBurnedIntoThePictureAreNotSentAsATrack) {
    model->document().edit(QStringLiteral("Burn in"), [](Project& p) { p.captions.burnIn = true; });
    ASSERT_TRUE(rig.signIn());
    auto shown = sheet();
    ASSERT_TRUE(pumpUntil([&] { return rig.cloud->me().has_value(); }));
    QApplication::processEvents();
    QCheckBox& captions = *shown->linkOptionsForm()->captionsToggle();
    EXPECT_TRUE(captions.isVisible());
    EXPECT_FALSE(captions.isEnabled());
    // Even when the choice is left on, the picture already carries them.
    ShareRun::LinkOptions options = shown->run().linkOptions();
    options.includeCaptions = true;
    shown->run().setLinkOptions(options);
    shown->consentToggle()->setChecked(true);
    shown->primaryButton()->click();
    ASSERT_TRUE(ended(*shown));
    ASSERT_EQ(shown->run().phase(), ShareRun::Phase::done) << shown->run().message().toStdString();
    EXPECT_TRUE(rig.server.uploads().first().captions.isEmpty());
    EXPECT_EQ(rig.server.uploads().first().poster, kPoster);
    for (const auto& request : rig.server.requests())
        EXPECT_FALSE(request.rawPath.endsWith("/captions")) << "no caption request";
}

TEST_F(ShareSheetCloudTest, SignedOutTheSheetSignsInAndThenShares) {
    auto shown = sheet();
    ASSERT_TRUE(shown->signInView());
    EXPECT_TRUE(shown->signInView()->isVisible());
    EXPECT_FALSE(shown->primaryButton()->isVisible()) << "nothing to start before signing in";
    EXPECT_FALSE(shown->linkOptionsForm()->isVisible());
    picture(*shown, QStringLiteral("signed-out"));

    CloudSignInView& signIn = *shown->signInView();
    signIn.emailField()->setText(QStringLiteral("ada@example.com"));
    signIn.sendCode();
    ASSERT_TRUE(pumpUntil([&] { return signIn.codeSent(); }));
    picture(*shown, QStringLiteral("code"));
    signIn.codeField()->setText(rig.server.codeFor(QStringLiteral("ada@example.com")));
    signIn.signIn();
    ASSERT_TRUE(pumpUntil([&] { return shown->linkOptionsForm()->isVisible(); }));
    EXPECT_FALSE(shown->signInView());
    EXPECT_TRUE(shown->primaryButton()->isVisible());

    shown->consentToggle()->setChecked(true);
    shown->primaryButton()->click();
    ASSERT_TRUE(ended(*shown));
    ASSERT_EQ(shown->run().phase(), ShareRun::Phase::done) << shown->run().message().toStdString();
    EXPECT_EQ(rig.server.uploads().size(), 1);
    EXPECT_FALSE(copied.isEmpty());

    // Signing out elsewhere brings back an empty sign-in.
    rig.cloud->logout();
    QApplication::processEvents();
    ASSERT_TRUE(shown->signInView());
    EXPECT_TRUE(shown->signInView()->emailField()->text().isEmpty());
    EXPECT_FALSE(shown->primaryButton()->isVisible());
}

TEST_F(ShareSheetCloudTest, AFailingPartIsTriedAgainAndAFailedUploadIsRetriedWithoutRendering) {
    ASSERT_TRUE(rig.signIn());
    rig.server.partSize = 1024 * 1024;
    int part2 = 0;
    bool refuseCompletion = true;
    rig.server.fault = [&](const CloudTestServer::Request& request) -> std::optional<CloudTestServer::Fault> {
        if (request.rawPath.endsWith("/parts/2") && ++part2 == 1)
            return CloudTestServer::Fault{.status = 503, .body = R"({"error":"busy","message":"Try later."})"};
        if (request.rawPath.endsWith("/complete") && refuseCompletion)
            return CloudTestServer::Fault{.status = 422,
                                          .body = R"({"error":"too_long","message":"<b>Videos</b> over 1 hour need a team plan."})"};
        return std::nullopt;
    };
    auto shown = sheet();
    ASSERT_TRUE(pumpUntil([&] { return rig.cloud->me().has_value(); }));
    shown->consentToggle()->setChecked(true);
    shown->primaryButton()->click();
    ASSERT_TRUE(ended(*shown));
    EXPECT_EQ(waits, QList<int>{1000}) << "part 2 was tried again after a second";
    ASSERT_EQ(shown->run().phase(), ShareRun::Phase::failed);
    EXPECT_EQ(shown->run().message(), QStringLiteral("<b>Videos</b> over 1 hour need a team plan."));
    EXPECT_EQ(shown->primaryButton()->text(), QStringLiteral("Retry"));
    EXPECT_TRUE(copied.isEmpty());
    const QString kept = shown->run().renderedPath();
    ASSERT_TRUE(QFile::exists(kept));
    EXPECT_TRUE(pumpUntil([&] { return rig.server.uploads().first().deleted; }))
        << "the half-made video is not left on the service";
    picture(*shown, QStringLiteral("failed"));

    refuseCompletion = false;
    shown->primaryButton()->click();
    EXPECT_EQ(shown->run().phase(), ShareRun::Phase::uploading) << "the waiting render goes up without rendering";
    ASSERT_TRUE(ended(*shown));
    ASSERT_EQ(shown->run().phase(), ShareRun::Phase::done) << shown->run().message().toStdString();
    EXPECT_EQ(renders.load(), 1);
    EXPECT_FALSE(QFile::exists(kept));
    EXPECT_EQ(rig.server.uploads().size(), 2);
    EXPECT_TRUE(rig.server.uploads().last().completed);
}

TEST_F(ShareSheetCloudTest, CancellingAnUploadLeavesNoVideoAndKeepsTheRenderUntilTheSheetCloses) {
    ASSERT_TRUE(rig.signIn());
    rig.server.partSize = 1024 * 1024;
    rig.server.fault = [](const CloudTestServer::Request& request) -> std::optional<CloudTestServer::Fault> {
        if (request.rawPath.endsWith("/parts/2")) return CloudTestServer::Fault{.hang = true};
        return std::nullopt;
    };
    auto shown = sheet();
    ASSERT_TRUE(pumpUntil([&] { return rig.cloud->me().has_value(); }));
    shown->consentToggle()->setChecked(true);
    shown->primaryButton()->click();
    ASSERT_TRUE(pumpUntil([&] { return rig.server.requestsTo("PUT", QStringLiteral("/api/videos/")).size() >= 2; }, 20000));
    ASSERT_TRUE(shown->cancelButton()->isVisible());
    shown->cancelButton()->click();
    ASSERT_TRUE(ended(*shown));
    EXPECT_EQ(shown->run().phase(), ShareRun::Phase::idle);
    EXPECT_TRUE(shown->run().message().isEmpty());
    EXPECT_TRUE(copied.isEmpty());
    ASSERT_TRUE(pumpUntil([&] { return rig.server.uploads().first().deleted; }));
    EXPECT_FALSE(rig.server.uploads().first().completed);
    const QString kept = shown->run().renderedPath();
    EXPECT_TRUE(QFile::exists(kept)) << "a finished render waits for the next share";
    shown->reject();
    EXPECT_FALSE(QFile::exists(kept));
}

TEST_F(ShareSheetCloudTest, ClosingTheSheetMidUploadEndsItAndCopiesNothing) {
    ASSERT_TRUE(rig.signIn());
    rig.server.fault = [](const CloudTestServer::Request& request) -> std::optional<CloudTestServer::Fault> {
        if (request.rawPath.contains("/parts/")) return CloudTestServer::Fault{.delayMs = 300};
        return std::nullopt;
    };
    auto shown = sheet();
    ASSERT_TRUE(pumpUntil([&] { return rig.cloud->me().has_value(); }));
    shown->consentToggle()->setChecked(true);
    shown->primaryButton()->click();
    ASSERT_TRUE(pumpUntil([&] { return !rig.server.requestsTo("PUT", QStringLiteral("/api/videos/")).isEmpty(); }, 20000));
    shown->reject();
    ASSERT_TRUE(pumpUntil([&] { return rig.server.uploads().first().deleted; }));
    pumpUntil([] { return false; }, 600);
    EXPECT_TRUE(copied.isEmpty());
    ASSERT_FALSE(lastRender.isEmpty());
    EXPECT_FALSE(QFile::exists(lastRender)) << "the render goes with the sheet";
}

// A password counts the characters the user sees, so an accent typed as two code points is one.
TEST_F(ShareSheetCloudTest, APasswordNeedsFourCharactersAsTheUserCountsThem) {
    ASSERT_TRUE(rig.signIn());
    auto shown = sheet();
    ASSERT_TRUE(pumpUntil([&] { return rig.cloud->me().has_value(); }));
    shown->consentToggle()->setChecked(true);
    const struct {
        bool usePassword;
        QString password;
        bool enabled;
    } cases[] = {{false, QString(), true},
                 {true, QStringLiteral("abc"), false},
                 {true, QStringLiteral("abcd"), true},
                 {true, QStringLiteral("ab") + QStringLiteral("e\u0301"), false},
                 {true, QStringLiteral("ab") + QStringLiteral("e\u0301") + u'c', true}};
    for (const auto& c : cases) {
        ShareRun::LinkOptions options = shown->run().linkOptions();
        options.usePassword = c.usePassword;
        options.password = c.password;
        shown->run().setLinkOptions(options);
        EXPECT_EQ(shown->primaryButton()->isEnabled(), c.enabled) << c.password.toStdString();
        EXPECT_EQ(shown->linkOptionsForm()->passwordField()->isVisible(), c.usePassword);
    }
    picture(*shown, QStringLiteral("password"));
}

TEST_F(ShareSheetCloudTest, TheUploadGetsOnlyTheOptionsThatApply) {
    const struct {
        ShareRun::LinkOptions options;
        bool teamOnly;
        std::optional<QString> password;
        std::optional<int> days;
    } cases[] = {
        {{.workspaceID = std::nullopt, .teamOnly = true}, false, std::nullopt, std::nullopt},
        {{.workspaceID = QStringLiteral("w1"), .teamOnly = true, .expiryDays = 30}, true, std::nullopt, 30},
        {{.usePassword = false, .password = QStringLiteral("left over")}, false, std::nullopt, std::nullopt},
        {{.usePassword = true, .password = QStringLiteral("four"), .expiryDays = 1}, false, QStringLiteral("four"), 1},
    };
    for (const auto& c : cases) {
        const CloudUpload::Options made = ShareRun::uploadOptions(c.options);
        EXPECT_EQ(made.teamOnly, c.teamOnly);
        EXPECT_EQ(made.password, c.password);
        EXPECT_EQ(made.expiresInDays, c.days);
    }
}

TEST_F(ShareSheetCloudTest, TheDestinationIsRememberedAndConsentOnlyByAShare) {
    const struct {
        QString stored;
        ShareRun::Destination destination;
    } cases[] = {{QString(), ShareRun::Destination::vistrel},
                 {QStringLiteral("My storage"), ShareRun::Destination::bucket},
                 {QStringLiteral("Vistrel link"), ShareRun::Destination::vistrel},
                 {QStringLiteral("my storage"), ShareRun::Destination::vistrel}};
    for (const auto& c : cases) {
        if (c.stored.isEmpty()) rig.settings->remove(ShareRun::destinationKey);
        else rig.settings->setText(ShareRun::destinationKey, c.stored);
        EXPECT_EQ(sheet()->run().destination(), c.destination) << c.stored.toStdString();
    }
    rig.settings->remove(ShareRun::destinationKey);
    auto shown = sheet();
    shown->destinationPicker()->chips()[1]->click();
    EXPECT_EQ(rig.settings->text(ShareRun::destinationKey), QStringLiteral("My storage"));
    EXPECT_FALSE(shown->signInView() && shown->signInView()->isVisible());
    picture(*shown, QStringLiteral("to-storage"));

    // Consent given in the sheet but never used is forgotten with it.
    ASSERT_TRUE(rig.signIn());
    shown->destinationPicker()->chips()[0]->click();
    shown->consentToggle()->setChecked(true);
    shown->reject();
    EXPECT_TRUE(!rig.settings->contains(ShareRun::consentKey(ShareRun::Destination::vistrel)));
    EXPECT_FALSE(sheet()->run().consented());
}

} // namespace
} // namespace vistrel
