// The whole road on this computer: the sample project shared from a Studio window (rendered by
// the exporter at 1080p60) to an S3 test server with a public address; the copied link opens the
// viewer page in headless Chromium, whose video plays and whose chapter link seeks.

#include "S3TestServer.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/platform/testing/FakeKeychain.h"
#include "Vistrel/sharing/ShareSheet.h"
#include "Vistrel/studio/state/StudioState.h"
#include "Vistrel/studio/window/StudioWindow.h"

#include "VistrelCore/platform/SettingsSuite.h"
#include "tests/app/editor/EditorFixture.h"
#include "tests/app/studio/StudioFixture.h"
#include "tests/app/studio/sheets/SheetTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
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

TEST(ShareViewerRigTest, TheSampleSharedFromTheStudioPlaysAndSeeksInABrowser) {
    S3TestServer server({.publicRead = true});
    if (server.unavailable()) GTEST_SKIP() << server.unavailable()->toStdString();
    StudioFixture fixture;
    ShareSettings settings = server.settings();
    settings.publicBaseURL = server.endpoint() + QStringLiteral("/videos/");
    settings.save(*standardSettingsSuite());
    auto keychain = std::make_shared<FakeKeychain>();
    keychain->items.insert(ShareSettings::secretAccount, S3TestServer::secret);

    StudioWindow::Options options;
    options.keychain = keychain;
    auto* window = new StudioWindow(fixture.package, std::move(options));
    window->setAttribute(Qt::WA_DontShowOnScreen);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window) || window->isVisible());
    // A chapter to seek to, a little into the video.
    window->model().document().edit(QStringLiteral("Add chapter"), [](Project& p) {
        p.meta.chapters = {Chapter(2.0, QStringLiteral("Second & <last>"))};
    });
    const double chapterTime = window->model().document().project().timeMap().chapterStart(
        window->model().document().project().meta.chapters[0].id, 2.0);

    window->studio().setSheet(StudioSheet::share);
    ASSERT_TRUE(pumpUntil([&] { return qobject_cast<ShareSheet*>(window->sheets().current()); }, 5000));
    auto* sheet = qobject_cast<ShareSheet*>(window->sheets().current());
    sheet->consentToggle()->setChecked(true);
    sheet->primaryButton()->click();
    ASSERT_TRUE(pumpUntil([&] { return !sheet->run().isBusy(); }, 400000));
    ASSERT_EQ(sheet->run().phase(), ShareRun::Phase::done) << sheet->run().message().toStdString();
    const QUrl link(sheet->linkField()->text());
    const QRegularExpressionMatch id =
        QRegularExpression(QStringLiteral("/videos/vistrel/([0-9a-f-]{12})/index.html$")).match(link.path());
    ASSERT_TRUE(id.hasMatch()) << link.toString().toStdString();
    const QString folder = QStringLiteral("vistrel/") + id.captured(1);
    const std::optional<S3TestServer::Object> video = server.object(folder + QStringLiteral("/video.mp4"));
    ASSERT_TRUE(video);
    EXPECT_GT(video->size, 10'000);
    EXPECT_TRUE(server.object(folder + QStringLiteral("/index.html")));

    QTemporaryDir temp;
    const QString harness = temp.filePath(QStringLiteral("check.html"));
    QFile file(harness);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kHarness);
    file.close();
    ASSERT_TRUE(server.put(harness, folder + QStringLiteral("/check.html"), QStringLiteral("text/html; charset=utf-8")));

    QTemporaryDir profile;
    QStringList arguments = {"--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                             "--disable-background-networking", "--disable-component-update", "--disable-sync",
                             "--autoplay-policy=no-user-gesture-required", "--user-data-dir=" + profile.path(),
                             "--virtual-time-budget=15000", "--dump-dom",
                             link.resolved(QUrl(QStringLiteral("check.html"))).toString()};
    if (::geteuid() == 0) arguments.prepend(QStringLiteral("--no-sandbox"));
    const auto browser = SheetTestSupport::runIfInstalled({"chromium", "chromium-browser"}, arguments, 120000);
    if (!browser) GTEST_SKIP() << "no Chromium on this computer";
    const QRegularExpressionMatch seen =
        QRegularExpression(QStringLiteral("<title>time ([0-9.]+) playing (\\w+) width (\\d+)</title>")).match(browser->output);
    ASSERT_TRUE(seen.hasMatch()) << browser->output.left(3000).toStdString();
    EXPECT_NEAR(seen.captured(1).toDouble(), chapterTime, 0.1) << "the chapter link seeks";
    EXPECT_EQ(seen.captured(2), QStringLiteral("true")) << "and plays on";
    EXPECT_GT(seen.captured(3).toInt(), 0);

    window->studio().setSheet(std::nullopt);
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
} // namespace vistrel
