// The share sheet over an open project: a stand-in render (the exporter's own runs elsewhere),
// the real upload to the S3 test server, and pictures of each state in two themes.

#include "S3TestServer.h"
#include "tests/app/cloud/CloudTestSupport.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/platform/testing/FakeKeychain.h"
#include "Vistrel/sharing/ShareSheet.h"

#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"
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

const QString kShots = QStringLiteral("/tmp/sharing-shots");

class ShareSheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        model = fixture.open();
        QDir().mkpath(kShots);
        suite->setText(ShareRun::destinationKey, QStringLiteral("My storage"));
    }

    ShareRun::Environment environment() {
        ShareRun::Environment env;
        env.settings = suite;
        env.keychain = keychain;
        env.cloud = cloud.cloud.get();
        env.upload.wait = [](int, std::function<void()> then) {
            QMetaObject::invokeMethod(qApp, std::move(then), Qt::QueuedConnection);
        };
        env.render = [this](const Project& project, const ProjectPackage&, const QString& destination,
                            const std::function<void(double)>& progress, std::stop_token stop) {
            rendered.push_back(project);
            renders.fetch_add(1);
            for (int step = 1; step <= 4; ++step) {
                if (stop.stop_requested() || holdRender.load()) {
                    while (holdRender.load() && !stop.stop_requested())
                        QThread::msleep(5);
                    if (stop.stop_requested()) throw CancellationError();
                }
                progress(step / 4.0);
            }
            QFile file(destination);
            if (!file.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write");
            file.write(QByteArray(200'000, 'v'));
        };
        env.copy = [this](const QString& text) { copied = text; };
        return env;
    }

    std::unique_ptr<ShareSheet> sheet(ShareSheet::Hooks hooks = {}) {
        auto made = std::make_unique<ShareSheet>(*model, environment(), std::move(hooks));
        made->setAttribute(Qt::WA_DontShowOnScreen);
        made->show();
        QApplication::processEvents();
        return made;
    }

    void configure(const ShareSettings& settings) {
        settings.save(*suite);
        keychain->items.insert(ShareSettings::secretAccount, S3TestServer::secret);
    }

    void picture(ShareSheet& shown, const QString& name) {
        for (const auto& [look, theme] : StudioScreens::looks()) {
            if (look != QStringLiteral("midnight") && look != QStringLiteral("mono_white")) continue;
            const QImage image = StudioScreens::render(&shown, theme, 540);
            EXPECT_TRUE(image.save(kShots + QStringLiteral("/share-") + name + u'-' + look + QStringLiteral(".png")));
        }
    }

    EditorFixture fixture;
    std::unique_ptr<EditorModel> model;
    std::shared_ptr<InMemorySettingsSuite> suite = std::make_shared<InMemorySettingsSuite>();
    std::shared_ptr<FakeKeychain> keychain = std::make_shared<FakeKeychain>();
    testing::CloudRig cloud; // signed out
    std::vector<Project> rendered;
    std::atomic<int> renders = 0;
    std::atomic<bool> holdRender = false;
    QString copied;
};

TEST_F(ShareSheetTest, WithoutStorageItOffersTheWayToSetItUp) {
    int opened = 0;
    auto shown = sheet({.openStorageSettings = [&] { ++opened; }, .openLink = {}});
    EXPECT_FALSE(shown->primaryButton()->isVisible());
    ASSERT_TRUE(shown->openSettingsButton()->isVisible());
    shown->openSettingsButton()->click();
    EXPECT_EQ(opened, 1);
    picture(*shown, QStringLiteral("not-set-up"));
    // Without a settings window to open, no button leads nowhere.
    EXPECT_FALSE(sheet()->openSettingsButton()->isVisible());
}

TEST_F(ShareSheetTest, OpensOnTheDestinationThatIsSetUp) {
    ShareSettings settings;
    settings.endpoint = QStringLiteral("https://s3.example.com");
    settings.bucket = QStringLiteral("videos");
    settings.accessKeyID = QStringLiteral("AKID");
    settings.region = QStringLiteral("us-east-1");
    // Nothing remembered, and the remembered Vistrel link too: signed out, own storage set up.
    for (const QString& remembered : {QString(), QStringLiteral("Vistrel link")}) {
        SCOPED_TRACE(remembered.toStdString());
        suite->setText(ShareRun::destinationKey, remembered);
        EXPECT_EQ(sheet()->run().destination(), ShareRun::Destination::vistrel) << "nothing is set up yet";
        configure(settings);
        EXPECT_EQ(sheet()->run().destination(), ShareRun::Destination::bucket);
        EXPECT_EQ(suite->text(ShareRun::destinationKey), remembered) << "what the user chose stays remembered";
        keychain->items.clear();
    }
}

TEST_F(ShareSheetTest, RendersUploadsAndCopiesTheLink) {
    S3TestServer server;
    if (server.unavailable()) GTEST_SKIP() << server.unavailable()->toStdString();
    ShareSettings settings = server.settings();
    settings.bucket = QStringLiteral("videos");
    configure(settings);
    auto shown = sheet();
    ASSERT_TRUE(shown->primaryButton()->isVisible());
    EXPECT_EQ(shown->primaryButton()->text(), QStringLiteral("Upload"));
    EXPECT_FALSE(shown->primaryButton()->isEnabled()) << "nothing goes up before consent";
    EXPECT_TRUE(shown->expiryPicker()->isVisible());
    picture(*shown, QStringLiteral("ready"));
    shown->consentToggle()->setChecked(true);
    ASSERT_TRUE(shown->primaryButton()->isEnabled());

    holdRender = true;
    shown->primaryButton()->click();
    EXPECT_EQ(shown->run().phase(), ShareRun::Phase::rendering);
    EXPECT_TRUE(shown->cancelButton()->isVisible());
    EXPECT_FALSE(shown->consentToggle()->isEnabled());
    EXPECT_EQ(suite->text(ShareRun::consentKey(ShareRun::Destination::bucket)), QStringLiteral("true"));
    picture(*shown, QStringLiteral("rendering"));
    holdRender = false;
    ASSERT_TRUE(pumpUntil([&] { return !shown->run().isBusy(); }, 60000));
    ASSERT_EQ(shown->run().phase(), ShareRun::Phase::done) << shown->run().message().toStdString();
    EXPECT_FALSE(shown->cancelButton()->isVisible());
    EXPECT_EQ(shown->linkField()->text(), copied);
    EXPECT_TRUE(copied.startsWith(server.endpoint() + QStringLiteral("/videos/vistrel/")));
    EXPECT_EQ(server.keys().size(), 1);
    picture(*shown, QStringLiteral("done"));
    // The render was the current version's, and it is gone once the link is made.
    ASSERT_EQ(rendered.size(), 1u);
    EXPECT_EQ(rendered[0].look(), model->document().project().withVersion(model->document().project().currentVersion()).look());
    EXPECT_TRUE(QDir(QFileInfo(shown->run().renderedPath()).path()).entryList({QStringLiteral("vistrel-share-*")}).isEmpty());
}

TEST_F(ShareSheetTest, AFailedUploadKeepsTheRenderForARetryAndClosingRemovesIt) {
    S3TestServer server;
    if (server.unavailable()) GTEST_SKIP() << server.unavailable()->toStdString();
    configure(server.settings(QStringLiteral("<i>missing</i>")));
    auto shown = sheet();
    shown->consentToggle()->setChecked(true);
    shown->primaryButton()->click();
    ASSERT_TRUE(pumpUntil([&] { return !shown->run().isBusy(); }, 60000));
    ASSERT_EQ(shown->run().phase(), ShareRun::Phase::failed);
    EXPECT_EQ(shown->run().message(), QStringLiteral("Upload failed (HTTP 404). The specified bucket does not exist"));
    EXPECT_EQ(shown->primaryButton()->text(), QStringLiteral("Retry"));
    const QString kept = shown->run().renderedPath();
    EXPECT_TRUE(QFile::exists(kept));
    EXPECT_EQ(QFileInfo(QFileInfo(kept).path()).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
              QFileDevice::Permissions()) << "renders stay in this user's own folder";
    picture(*shown, QStringLiteral("failed"));

    // The bucket's name was shown as it is, never as markup.
    configure(server.settings());
    shown->primaryButton()->click();
    EXPECT_EQ(shown->run().phase(), ShareRun::Phase::uploading) << "the waiting render goes up without rendering";
    ASSERT_TRUE(pumpUntil([&] { return !shown->run().isBusy(); }, 60000));
    EXPECT_EQ(shown->run().phase(), ShareRun::Phase::done);
    EXPECT_EQ(renders.load(), 1);
    EXPECT_FALSE(QFile::exists(kept));

    // A failure leaves a render; closing the sheet removes it.
    configure(server.settings(QStringLiteral("missing")));
    shown->primaryButton()->click();
    ASSERT_TRUE(pumpUntil([&] { return !shown->run().isBusy(); }, 60000));
    const QString second = shown->run().renderedPath();
    ASSERT_TRUE(QFile::exists(second));
    shown->reject();
    EXPECT_FALSE(QFile::exists(second));
}

TEST_F(ShareSheetTest, CancellingARenderReturnsToIdleWithNothingLeft) {
    S3TestServer server;
    if (server.unavailable()) GTEST_SKIP() << server.unavailable()->toStdString();
    configure(server.settings());
    auto shown = sheet();
    shown->consentToggle()->setChecked(true);
    holdRender = true;
    shown->primaryButton()->click();
    ASSERT_TRUE(shown->cancelButton()->isVisible());
    shown->cancelButton()->click();
    ASSERT_TRUE(pumpUntil([&] { return !shown->run().isBusy(); }, 10000));
    EXPECT_EQ(shown->run().phase(), ShareRun::Phase::idle);
    EXPECT_TRUE(shown->run().message().isEmpty());
    EXPECT_TRUE(server.keys().isEmpty());
    EXPECT_TRUE(copied.isEmpty());
}

TEST_F(ShareSheetTest, APublicAddressShowsTheViewerPageInsteadOfTheExpiry) {
    ShareSettings settings;
    settings.endpoint = QStringLiteral("https://s3.example.com");
    settings.bucket = QStringLiteral("team-videos");
    settings.accessKeyID = QStringLiteral("K");
    settings.publicBaseURL = QStringLiteral("https://videos.example.com");
    configure(settings);
    auto shown = sheet();
    EXPECT_FALSE(shown->expiryPicker()->isVisible());
    picture(*shown, QStringLiteral("public"));
}

} // namespace
} // namespace vistrel
