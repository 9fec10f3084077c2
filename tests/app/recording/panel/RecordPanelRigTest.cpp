// The record panel on a private desktop, used as a user would: another client's window is chosen
// from the panel's window list with a standard size, Start records it, Stop in the panel's live
// rows finishes the take, and the package is a ready recording of that window at that size; and
// a preset imported from a file in the panel's preset row shapes the next take.

#include "Render/media/MediaTime.h"
#include "Render/media/VideoDecoder.h"
#include "Render/media/VideoFrame.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/platform/OwnWindows.h"
#include "Vistrel/AppBackends.h"
#include "Vistrel/platform/linux/x11/XcbWindowSizer.h"
#include "Vistrel/platform/testing/FakeCaptureDevices.h"
#include "Vistrel/hub/PresetLibrary.h"
#include "Vistrel/recording/panel/PresetPicker.h"
#include "Vistrel/recording/panel/RecordPanel.h"
#include "VistrelCore/library/PresetStore.h"

#include "tests/app/recording/panel/PanelFixture.h"
#include "tests/core/project/StoreTestEnvironment.h"
#include "tests/support/DesktopRig.h"
#include "tests/support/PatternWindow.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TestPaths.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QToolButton>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

class RecordPanelRigTest : public storetest::StoreTest {};

TEST_F(RecordPanelRigTest, ChoosingAWindowAndStartingRecordsItAtTheChosenSize) {
    DesktopRig rig(DesktopRig::Options{.sound = false});
    PatternWindow helper(rig.display(),
                         {.frame = QRect(200, 150, 640, 360), .title = QStringLiteral("Pattern")});
    OwnWindows ownWindows;
    AppBackends backends(ownWindows, rig.display());
    RecordingController::Environment env;
    backends.fill(env);
    env.freeDiskSpace = [] { return std::nullopt; };
    env.appVersion = QStringLiteral("1.0");
    RecordingController recorder(std::move(env));
    recorder.countdownSeconds = 0;
    recorder.options.codec = RecordingWriter::VideoCodec::h264;
    recorder.options.frameRate = 30;
    recorder.options.systemAudio = false;
    recorder.options.microphoneID.reset();
    recorder.options.cameraID.reset();
    std::optional<ProjectPackage> finished;
    recorder.onFinished = [&](const ProjectPackage& package) { finished = package; };

    FakeCaptureDevices noDevices;
    XcbWindowSizer sizer(rig.display());
    RecordPanel panel({.model = {.recorder = recorder,
                                 .grabber = backends.grabber(),
                                 .devices = noDevices,
                                 .sizer = &sizer},
                       .compact = false});
    const ResolvedTheme theme(ThemeOptions{}, false);
    ThemeContext::fix(&panel, theme);
    panel.show();

    // Window mode, the helper from the list, 1280 × 720.
    panel.model().setMode(RecordPanelModel::Mode::window);
    const QString label = QStringLiteral("RigPattern — Pattern");
    ASSERT_TRUE(paneltest::waitUntil([&] { return panel.windowPicker()->findText(label) >= 0; }, 15000))
        << "the helper window never appeared in the list";
    const int index = panel.windowPicker()->findText(label);
    panel.windowPicker()->setCurrentIndex(index);
    emit panel.windowPicker()->activated(index);
    const int size = panel.resizePicker()->findText(QStringLiteral("1280 × 720"));
    panel.resizePicker()->setCurrentIndex(size);
    emit panel.resizePicker()->activated(size);
    ASSERT_TRUE(panel.startButton()->isEnabled());

    panel.startButton()->click();
    ASSERT_TRUE(paneltest::waitUntil(
        [&] {
            return recorder.state().phase == RecordingController::Phase::recording &&
                   recorder.elapsed() >= 2.5;
        },
        20000))
        << recorder.lastError().value_or("").toStdString();
    EXPECT_TRUE(panel.liveRows()->isVisible());
    EXPECT_FALSE(panel.setupForm()->isVisible());
    EXPECT_EQ(panel.statusText(), QStringLiteral("Recording"));
    EXPECT_TRUE(panel.pauseButton()->isEnabled());
    {
        // The live rows, for review.
        const QDir folder(vistrel::testpaths::build(u"/screenshots/record-panel"));
        QDir().mkpath(folder.path());
        QImage image(panel.size() * 2, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(2);
        image.fill(ThemeContext::windowBackground(theme));
        panel.render(&image, {}, {}, QWidget::DrawChildren);
        EXPECT_TRUE(image.save(folder.filePath(QStringLiteral("panel-live.png"))));
    }

    panel.stopButton()->click();
    ASSERT_TRUE(paneltest::waitUntil(
        [&] { return finished.has_value() && recorder.state().phase == RecordingController::Phase::idle; },
        60000))
        << recorder.lastError().value_or("").toStdString();
    EXPECT_TRUE(panel.setupForm()->isVisible());

    const Project project = finished->load();
    EXPECT_EQ(project.state, RecordingState::ready);
    EXPECT_EQ(project.capture.pixelWidth, 1280);
    EXPECT_EQ(project.capture.pixelHeight, 720);
    VideoDecoder decoder(finished->fileURL(QStringLiteral("screen.mov")));
    const std::shared_ptr<const VideoFrame> frame = decoder.frameAt(*MediaTime::fromSeconds(1.5));
    ASSERT_TRUE(frame);
    const QImage picture = frame->image();
    for (const QPoint point : {QPoint(40, 30), QPoint(600, 300), QPoint(1200, 680)}) {
        const QPoint sample = PatternWindow::cellCentre(point);
        const QColor expected(PatternWindow::colourAt(sample));
        const QColor seen = picture.pixelColor(sample);
        EXPECT_NEAR(seen.red(), expected.red(), 12) << point.x() << "," << point.y();
        EXPECT_NEAR(seen.green(), expected.green(), 12) << point.x() << "," << point.y();
        EXPECT_NEAR(seen.blue(), expected.blue(), 12) << point.x() << "," << point.y();
    }
}

TEST_F(RecordPanelRigTest, APresetImportedFromAFileShapesTheNextTake) {
    DesktopRig rig(DesktopRig::Options{.sound = false});
    PatternWindow pattern(rig.display(), {.frame = QRect(0, 0, 1280, 720), .title = QStringLiteral("Pattern")});
    OwnWindows ownWindows;
    AppBackends backends(ownWindows, rig.display());
    RecordingController::Environment env;
    backends.fill(env);
    env.freeDiskSpace = [] { return std::nullopt; };
    env.appVersion = QStringLiteral("1.0");
    RecordingController recorder(std::move(env));
    recorder.countdownSeconds = 0;
    recorder.options.codec = RecordingWriter::VideoCodec::h264;
    recorder.options.frameRate = 30;
    std::optional<ProjectPackage> finished;
    recorder.onFinished = [&](const ProjectPackage& package) { finished = package; };

    // A teammate's preset: square, well padded, no camera, no sound.
    RecordingPreset shared = PresetStore().builtInPresets().front();
    shared.id = QStringLiteral("team.square");
    shared.name = QStringLiteral("Team square");
    shared.builtIn = false;
    shared.useCamera = shared.useMicrophone = shared.systemAudio = false;
    shared.look.aspect = AspectRatio::r1x1;
    shared.look.padding = 0.17;
    const QString file = QDir(path(QStringLiteral("inbox"))).filePath(QStringLiteral("team.vistrelpreset"));
    QDir().mkpath(QFileInfo(file).path());
    PresetStore::exportPreset(shared, file);

    PresetLibrary library;
    FakeCaptureDevices noDevices;
    RecordPanel panel({.model = {.recorder = recorder, .grabber = backends.grabber(), .devices = noDevices},
                       .presets = [] { return PresetStore().allPresets(); },
                       .defaultPresetID = [] { return PresetStore().defaultPresetID(); },
                       .makeDefaultPreset = [&library](const QString& id) { library.makeDefault(id); },
                       .importPresets = [&library](const QStringList& files) { return library.importFiles(files); },
                       .managePresets = {},
                       .choosePresetFiles = [file] { return QStringList{file}; },
                       .compact = false});
    const ResolvedTheme theme(ThemeOptions{}, false);
    ThemeContext::fix(&panel, theme);
    panel.show();
    EXPECT_EQ(recorder.presetID, PresetStore().defaultPresetID()) << "the set-up starts from the default";

    std::unique_ptr<QMenu> menu(panel.presetPicker()->makeMenu(nullptr));
    for (QAction* action : menu->actions())
        if (action->objectName() == u"record.preset.import") action->trigger();
    ASSERT_EQ(library.customPresets().size(), 1u) << library.error().value_or(QString()).toStdString();
    const RecordingPreset imported = library.customPresets().front();
    EXPECT_EQ(recorder.presetID, imported.id) << "the preset that came in is the current one";
    EXPECT_EQ(panel.presetPicker()->menuButton()->text(), QStringLiteral("Team square"));
    EXPECT_FALSE(recorder.options.microphoneID);
    EXPECT_FALSE(recorder.options.systemAudio);

    // The rig's one display, from the panel's list.
    ASSERT_TRUE(paneltest::waitUntil([&] { return panel.displayPicker()->count() > 0; }, 15000));
    panel.displayPicker()->setCurrentIndex(0);
    emit panel.displayPicker()->activated(0);
    panel.startButton()->click();
    ASSERT_TRUE(paneltest::waitUntil(
        [&] { return recorder.state().phase == RecordingController::Phase::recording && recorder.elapsed() >= 2; },
        20000))
        << recorder.lastError().value_or("").toStdString();
    panel.stopButton()->click();
    ASSERT_TRUE(paneltest::waitUntil(
        [&] { return finished.has_value() && recorder.state().phase == RecordingController::Phase::idle; }, 60000))
        << recorder.lastError().value_or("").toStdString();
    const Project project = finished->load();
    EXPECT_EQ(project.state, RecordingState::ready);
    EXPECT_EQ(project.look().aspect, AspectRatio::r1x1);
    EXPECT_DOUBLE_EQ(project.look().padding, 0.17);
    EXPECT_TRUE(imported.matches(project)) << "the take follows the imported preset";
}

} // namespace
} // namespace vistrel
