// GIF capture: where the GIF goes and how it is sized, the look it is made with, the clipboard
// limit; and on a private desktop an area recorded for 5 s that lands as a GIF in the package's
// exports folder and on the clipboard, with the user's options back afterwards.

#include "Vistrel/AppBackends.h"
#include "Vistrel/platform/OwnWindows.h"
#include "Vistrel/recording/gif/GIFCapture.h"
#include "Vistrel/recording/hud/RecordingPill.h"
#include "Vistrel/recording/overlays/RecordingFurniture.h"

#include "tests/app/recording/hud/HUDPictures.h"
#include "tests/app/recording/panel/PanelFixture.h"
#include "tests/core/project/StoreTestEnvironment.h"
#include "tests/support/DesktopRig.h"
#include "tests/support/PatternWindow.h"
#include "tests/support/QStringPrinter.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using paneltest::waitUntil;
using Phase = RecordingController::Phase;

TEST(GIFCaptureTest, TheGIFIsNamedAfterTheProjectAndSizedFromTheTake) {
    const ProjectPackage package(QStringLiteral("/p/Take.vistrel"));
    EXPECT_EQ(GIFCapture::destination(package, QStringLiteral("Demo: a/b")), QStringLiteral("/p/Take.vistrel/exports/Demo. a-b.gif"));
    EXPECT_EQ(GIFCapture::destination(package, QString()), QStringLiteral("/p/Take.vistrel/exports/Recording.gif"));

    const struct {
        int width, height, exportHeight, gifWidth;
    } sizes[] = {{3024, 1964, 1080, 800}, {100, 60, 144, 100}, {0, 0, 144, 1}, {640, 360, 360, 640}};
    for (const auto& size : sizes) {
        const ExportSettings settings = GIFCapture::exportSettings(size.width, size.height);
        EXPECT_EQ(settings.format, ExportSettings::Format::gif);
        EXPECT_EQ(settings.height, size.exportHeight) << size.width << "×" << size.height;
        EXPECT_EQ(settings.gifWidth, size.gifWidth) << size.width << "×" << size.height;
        EXPECT_EQ(settings.gifFrameRate, 15);
    }
}

TEST(GIFCaptureTest, TheGIFLookDropsZoomsCameraAndBlurAndTagsTheProjectOnce) {
    Project project;
    project.timeline.zooms.push_back({});
    project.tags = {QStringLiteral("GIF")};
    GIFCapture::prepareForGIF(project);
    EXPECT_TRUE(project.look().edgeToEdge);
    EXPECT_EQ(project.look().aspect, AspectRatio::source);
    EXPECT_FALSE(project.look().camera.visible);
    EXPECT_FALSE(project.look().motionBlur);
    EXPECT_FALSE(project.autoZoom.enabled);
    EXPECT_TRUE(project.timeline.zooms.empty());
    EXPECT_EQ(project.tags, QStringList{QStringLiteral("GIF")});
}

TEST(GIFCaptureTest, AGIFTooLargeForTheClipboardGoesThereAsItsFileOnly) {
    QTemporaryDir folder;
    for (const qint64 size : {GIFCapture::kClipboardBytes, GIFCapture::kClipboardBytes + 1}) {
        const QString path = folder.filePath(QStringLiteral("%1.gif").arg(size));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(size));
        file.close();
        GIFCapture::copyToClipboard(path);
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        ASSERT_TRUE(data);
        EXPECT_EQ(data->urls(), QList<QUrl>{QUrl::fromLocalFile(path)});
        EXPECT_EQ(data->hasFormat(QStringLiteral("image/gif")), size <= GIFCapture::kClipboardBytes) << size;
    }
}

class GIFCaptureRecorderTest : public storetest::StoreTest, protected paneltest::PanelFixture {};

TEST_F(GIFCaptureRecorderTest, ACancelledSelectionChangesNothingAndARefusedStartGivesTheOptionsBack) {
    recorder->options.microphoneID = QStringLiteral("mic-1");
    recorder->options.frameRate = 60;
    recorder->showTeleprompter = true;
    std::optional<CaptureTarget> area;
    int beeps = 0;
    GIFCapture gif({.recorder = *recorder,
                    .selectArea = [&area](auto done) { done(area); },
                    .beep = [&beeps] { ++beeps; }});
    const auto untouched = [&] {
        EXPECT_FALSE(gif.isArmed());
        EXPECT_EQ(recorder->options.microphoneID, QStringLiteral("mic-1"));
        EXPECT_EQ(recorder->options.frameRate, 60);
        EXPECT_TRUE(recorder->showTeleprompter);
        EXPECT_FALSE(recorder->takeLimit);
        EXPECT_FALSE(recorder->finishOverride);
    };
    gif.start();
    untouched();
    // This recorder refuses every start: the GIF settings go at once.
    area = CaptureTarget::area(7, QRectF(10, 10, 300, 200));
    gif.start();
    EXPECT_FALSE(recorder->isTakeRunning());
    untouched();
    EXPECT_EQ(beeps, 0);
}

class GIFCaptureRigTest : public storetest::StoreTest {};

TEST_F(GIFCaptureRigTest, AnAreaRecordedForFiveSecondsBecomesAGIFOnTheClipboardAndInTheExportsFolder) {
    DesktopRig rig(DesktopRig::Options{.sound = false});
    PatternWindow helper(rig.display(), {.frame = QRect(0, 0, DesktopRig::kWidth, DesktopRig::kHeight)});
    OwnWindows ownWindows;
    AppBackends backends(ownWindows, rig.display());
    const DisplayScreens::DisplayList displays = [&backends] { return backends.grabber().displays(); };
    RecordingFurniture furniture(displays, backends.compositing(), {});
    furniture.controlBar().setStyle([] { return RecordingControlBar::Style::pill; });
    RecordingController::Environment env;
    backends.fill(env);
    env.furniture = &furniture;
    env.freeDiskSpace = [] { return std::nullopt; };
    env.appVersion = QStringLiteral("1.0");
    RecordingController recorder(std::move(env));
    recorder.countdownSeconds = 0;
    const std::uint32_t display = ScreenDisplay::mainID(backends.grabber().displays()).value_or(0);
    recorder.options.target = CaptureTarget::display(display);
    recorder.options.codec = RecordingWriter::VideoCodec::h264;
    recorder.options.frameRate = 60;
    recorder.options.systemAudio = false;
    recorder.options.microphoneID = QStringLiteral("mine");
    recorder.showTeleprompter = true;
    const CaptureOptions userOptions = recorder.options;
    bool editorOpened = false;
    recorder.onFinished = [&](const ProjectPackage&) { editorOpened = true; };

    int beeps = 0;
    GIFCapture gif({.recorder = recorder,
                    .selectArea = [display](auto done) { done(CaptureTarget::area(display, QRectF(100, 120, 480, 270))); },
                    .beep = [&beeps] { ++beeps; }});
    QSignalSpy made(&gif, &GIFCapture::finished);
    QSignalSpy failed(&gif, &GIFCapture::failed);
    gif.start();
    ASSERT_TRUE(waitUntil([&] { return recorder.state().phase == Phase::recording; }, 20000))
        << recorder.lastError().value_or("").toStdString();
    EXPECT_TRUE(gif.isArmed());
    EXPECT_EQ(recorder.options.target.kind, CaptureTarget::Kind::area);
    EXPECT_FALSE(recorder.options.microphoneID);
    EXPECT_EQ(recorder.takeLimit, GIFCapture::kTakeLimitSeconds);
    gif.start();
    EXPECT_EQ(beeps, 1) << "one GIF take at a time";

    // The pill counts the GIF's time down.
    ASSERT_TRUE(waitUntil([&] { return recorder.elapsed() >= 2; }, 20000));
    RecordingPill* pill = furniture.controlBar().pill();
    ASSERT_TRUE(pill);
    EXPECT_EQ(pill->stateText(), QStringLiteral("● GIF"));
    EXPECT_TRUE(pill->time().startsWith(QStringLiteral("00:2"))) << pill->time().toStdString() << " is not the time left";
    for (const auto& [name, theme] : hudtest::reviewThemes())
        hudtest::savePicture(*pill, QStringLiteral("pill-gif-") + name, theme);
    ASSERT_TRUE(waitUntil([&] { return recorder.elapsed() >= 5; }, 20000));
    recorder.stop(StopMethod::appWindow);
    ASSERT_TRUE(waitUntil([&] { return !made.isEmpty() || !failed.isEmpty(); }, 120000)) << "no GIF was made";
    ASSERT_TRUE(failed.isEmpty()) << failed.front().front().toString().toStdString();
    EXPECT_FALSE(editorOpened) << "a GIF take does not open the editor";
    EXPECT_FALSE(gif.isArmed());
    EXPECT_EQ(recorder.options.target, userOptions.target) << "the user's options come back";
    EXPECT_EQ(recorder.options.microphoneID, userOptions.microphoneID);
    EXPECT_EQ(recorder.options.frameRate, userOptions.frameRate);
    EXPECT_TRUE(recorder.showTeleprompter);
    EXPECT_FALSE(recorder.takeLimit);

    const QString path = made.front().front().toString();
    const QFileInfo file(path);
    EXPECT_TRUE(file.isFile()) << path.toStdString();
    EXPECT_EQ(file.dir().dirName(), QStringLiteral("exports"));
    const Project project = ProjectPackage(file.dir().absolutePath().chopped(QStringLiteral("/exports").size())).load();
    EXPECT_TRUE(project.tags.contains(QStringLiteral("GIF")));

    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    EXPECT_TRUE(bytes.startsWith("GIF89a"));
    ASSERT_GE(bytes.size(), 10);
    EXPECT_EQ(std::uint8_t(bytes[6]) | (std::uint8_t(bytes[7]) << 8), 480) << "the GIF shows the area";
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(clipboard);
    EXPECT_EQ(clipboard->data(QStringLiteral("image/gif")), bytes);
}

} // namespace
} // namespace vistrel
