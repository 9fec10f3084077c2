// The whole road on this computer: a project shared from a Studio window (rendered by the
// exporter at 1080p60) to an S3 test server with a public address; the copied link opens the
// viewer page in headless Chromium, whose video plays and whose chapter link seeks. The project is
// the sample, or a take the recorder has just made on the rig's desktop.

#include "S3TestServer.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/platform/testing/FakeKeychain.h"
#include "Vistrel/sharing/ShareSheet.h"
#include "Vistrel/studio/state/StudioState.h"
#include "Vistrel/studio/window/StudioWindow.h"

#include "VistrelCore/platform/SettingsSuite.h"
#include "tests/app/editor/EditorFixture.h"
#include "tests/app/recording/RigTake.h"
#include "tests/app/studio/StudioFixture.h"
#include "tests/app/studio/sheets/SheetTestSupport.h"
#include "tests/core/project/StoreTestEnvironment.h"
#include "tests/support/DesktopRig.h"
#include "tests/support/MediaProbe.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

#include <unistd.h>

namespace vistrel {
namespace {

// A page of the same origin as the viewer that opens it in a frame, clicks its first chapter
// link once the video's metadata is there, and writes into its title where the seek landed and
// whether the video then plays on.
const char* const kHarness = R"(<!doctype html><title>waiting</title><iframe id="f" src="index.html"></iframe><script>
const f = document.getElementById('f');
const report = (m) => { document.title = m; console.log('VIEWER ' + m); };
f.onload = () => {
  const d = f.contentDocument, v = d.getElementById('v');
  v.muted = true;
  v.addEventListener('error', () => report('error ' + (v.error && v.error.code)));
  const go = () => {
    d.querySelector('li a').click();
    const at = v.currentTime; // where the seek goes, known at once
    setTimeout(() => report('time ' + at.toFixed(2) + ' playing ' + (!v.paused && v.currentTime >= at) +
                            ' width ' + v.videoWidth), 1500);
  };
  if (v.readyState >= 1) go(); else v.addEventListener('loadedmetadata', go);
};
</script>)";

struct Watched {
    double chapterTime = 0;
    double seekedTo = -1;
    bool playing = false;
    int width = 0;
    std::optional<MediaProbe> video;
};

// Shares the package from a Studio window with a chapter 2 s in, then watches the copied link in
// Chromium. Fails the calling test (and returns nothing) at the first step that goes wrong.
std::optional<Watched> shareAndWatch(const QString& package, S3TestServer& server, QString* skipped) {
    ShareSettings settings = server.settings();
    settings.publicBaseURL = server.endpoint() + QStringLiteral("/videos/");
    settings.save(*standardSettingsSuite());
    standardSettingsSuite()->setText(ShareRun::destinationKey, QStringLiteral("My storage"));
    auto keychain = std::make_shared<FakeKeychain>();
    keychain->items.insert(ShareSettings::secretAccount, S3TestServer::secret);

    StudioWindow::Options options;
    options.keychain = keychain;
    std::unique_ptr<StudioWindow> window(new StudioWindow(package, std::move(options)));
    window->setAttribute(Qt::WA_DontShowOnScreen);
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()) || window->isVisible());
    window->model().document().edit(QStringLiteral("Add chapter"), [](Project& p) {
        p.meta.chapters = {Chapter(2.0, QStringLiteral("Second & <last>"))};
    });
    Watched watched;
    watched.chapterTime = window->model().document().project().timeMap().chapterStart(
        window->model().document().project().meta.chapters[0].id, 2.0);
    const auto closeWindow = qScopeGuard([&] {
        window->studio().setSheet(std::nullopt);
        window->close();
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });

    window->studio().setSheet(StudioSheet::share);
    if (!pumpUntil([&] { return qobject_cast<ShareSheet*>(window->sheets().current()); }, 5000)) {
        ADD_FAILURE() << "the share sheet never opened";
        return std::nullopt;
    }
    auto* sheet = qobject_cast<ShareSheet*>(window->sheets().current());
    sheet->consentToggle()->setChecked(true);
    sheet->primaryButton()->click();
    if (!pumpUntil([&] { return !sheet->run().isBusy(); }, 400000)) {
        ADD_FAILURE() << "the share never ended";
        return std::nullopt;
    }
    if (sheet->run().phase() != ShareRun::Phase::done) {
        ADD_FAILURE() << sheet->run().message().toStdString();
        return std::nullopt;
    }
    const QUrl link(sheet->linkField()->text());
    const QRegularExpressionMatch id =
        QRegularExpression(QStringLiteral("/videos/vistrel/([0-9a-f-]{12})/index.html$")).match(link.path());
    if (!id.hasMatch()) {
        ADD_FAILURE() << "not a viewer link: " << link.toString().toStdString();
        return std::nullopt;
    }
    const QString folder = QStringLiteral("vistrel/") + id.captured(1);
    const std::optional<S3TestServer::Object> video = server.object(folder + QStringLiteral("/video.mp4"));
    if (!video || video->size <= 10'000 || !server.object(folder + QStringLiteral("/index.html"))) {
        ADD_FAILURE() << "the video or its page is missing from the bucket";
        return std::nullopt;
    }

    QTemporaryDir temp;
    const QString harness = temp.filePath(QStringLiteral("check.html"));
    QFile file(harness);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kHarness);
    file.close();
    EXPECT_TRUE(server.put(harness, folder + QStringLiteral("/check.html"), QStringLiteral("text/html; charset=utf-8")));
    // What the viewer streams, read back from the bucket.
    const QString downloaded = temp.filePath(QStringLiteral("video.mp4"));
    if (server.get(folder + QStringLiteral("/video.mp4"), downloaded)) watched.video = MediaProbe::read(downloaded);

    QTemporaryDir profile;
    QStringList arguments = {"--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                             "--disable-background-networking", "--disable-component-update", "--disable-sync",
                             "--autoplay-policy=no-user-gesture-required", "--user-data-dir=" + profile.path(),
                             "--virtual-time-budget=15000", "--dump-dom",
                             link.resolved(QUrl(QStringLiteral("check.html"))).toString()};
    if (::geteuid() == 0) arguments.prepend(QStringLiteral("--no-sandbox"));
    const auto browser = SheetTestSupport::runIfInstalled({"chromium", "chromium-browser"}, arguments, 120000);
    if (!browser) {
        *skipped = QStringLiteral("no Chromium on this computer");
        return std::nullopt;
    }
    const QRegularExpressionMatch seen =
        QRegularExpression(QStringLiteral("<title>time ([0-9.]+) playing (\\w+) width (\\d+)</title>")).match(browser->output);
    if (!seen.hasMatch()) {
        ADD_FAILURE() << browser->output.left(3000).toStdString();
        return std::nullopt;
    }
    watched.seekedTo = seen.captured(1).toDouble();
    watched.playing = seen.captured(2) == QStringLiteral("true");
    watched.width = seen.captured(3).toInt();
    return watched;
}

void expectWatchable(const Watched& watched) {
    EXPECT_NEAR(watched.seekedTo, watched.chapterTime, 0.1) << "the chapter link seeks";
    EXPECT_TRUE(watched.playing) << "and plays on";
    EXPECT_GT(watched.width, 0);
}

TEST(ShareViewerRigTest, TheSampleSharedFromTheStudioPlaysAndSeeksInABrowser) {
    S3TestServer server({.publicRead = true});
    if (server.unavailable()) GTEST_SKIP() << server.unavailable()->toStdString();
    StudioFixture fixture;
    QString skipped;
    const std::optional<Watched> watched = shareAndWatch(fixture.package, server, &skipped);
    if (!skipped.isEmpty()) GTEST_SKIP() << skipped.toStdString();
    ASSERT_TRUE(watched);
    expectWatchable(*watched);
}

class ShareTakeRigTest : public storetest::StoreTest {};

TEST_F(ShareTakeRigTest, ATakeJustRecordedOnTheDesktopIsSharedWithItsSoundAndPlays) {
    S3TestServer server({.publicRead = true});
    if (server.unavailable()) GTEST_SKIP() << server.unavailable()->toStdString();
    DesktopRig rig(DesktopRig::Options{.sound = true});
    const std::optional<ProjectPackage> take = recordRigTake(rig, {.seconds = 4, .title = QStringLiteral("Shared take")});
    ASSERT_TRUE(take) << "the take was not recorded";

    QString skipped;
    const std::optional<Watched> watched = shareAndWatch(take->url, server, &skipped);
    if (!skipped.isEmpty()) GTEST_SKIP() << skipped.toStdString();
    ASSERT_TRUE(watched);
    expectWatchable(*watched);
    ASSERT_TRUE(watched->video) << "the shared video could not be read back";
    const MediaProbe::Stream* picture = watched->video->stream(QStringLiteral("video"));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->height, 1080);
    EXPECT_TRUE(watched->video->stream(QStringLiteral("audio"))) << "the take's microphone is in the shared video";
    EXPECT_NEAR(watched->video->durationSeconds, 4.0, 0.5);
}

} // namespace
} // namespace vistrel
