// The script runner's view of the application's recorder.

#include "Vistrel/recording/scripts/ControllerScriptRecorder.h"

#include "Vistrel/platform/testing/FakeScreenGrabber.h"
#include "VistrelCore/library/PresetStore.h"
#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"
#include "tests/support/QStringPrinter.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(ControllerScriptRecorderTest, ChoosesPresetsTargetsAndTheFrontWindow) {
    RecordingController controller(RecordingController::Environment{});
    FakeScreenGrabber screen;
    screen.connected = {{5, "HDMI-1", QRect(1920, 0, 1280, 1024), false},
                        {6, "eDP-1", QRect(0, 0, 1920, 1080), true}};
    const qint64 own = QCoreApplication::applicationPid();
    const QRect ordinary(0, 0, 800, 600);
    screen.openWindows = {{40, "Hub", "Vistrel", "vistrel", own, ordinary},
                          {41, "Notes — draft", "Notes", "org.example.Notes", 777, ordinary},
                          {42, "Terminal", "Terminal", "term", 778, ordinary},
                          {39, "", "Mail", "mail", 779, QRect(0, 0, 120, 80)}}; // a tooltip
    auto defaults = std::make_shared<InMemorySettingsSuite>();
    ControllerScriptRecorder recorder(controller, screen, defaults);

    const RecordingPreset& builtIn = PresetStore::builtInPresets().front();
    EXPECT_TRUE(recorder.applyPreset(builtIn.name.toUpper())) << "names ignore case";
    EXPECT_EQ(controller.presetID, builtIn.id);
    controller.presetID.clear();
    EXPECT_TRUE(recorder.applyPreset(builtIn.id));
    EXPECT_EQ(controller.presetID, builtIn.id);
    controller.presetID = "mine";
    EXPECT_FALSE(recorder.applyPreset(builtIn.id.toUpper())) << "ids match exactly";
    EXPECT_FALSE(recorder.applyPreset("No such preset"));
    EXPECT_EQ(controller.presetID, QString("mine"));

    ASSERT_TRUE(recorder.mainDisplay());
    EXPECT_EQ(recorder.mainDisplay()->id, 6u);
    EXPECT_EQ(recorder.findWindow("notes"), 41u);
    EXPECT_EQ(recorder.findWindow("org.example.Notes"), 41u);
    EXPECT_FALSE(recorder.findWindow("Mail")) << "windows the record panel hides are never matched";
    EXPECT_EQ(recorder.findWindow("term"), 42u) << "the window's identifier";
    EXPECT_EQ(recorder.frontmostProcess(), 777) << "our own windows are never the front application";

    recorder.recordWindow(41);
    EXPECT_EQ(controller.options.target, CaptureTarget::window(41));
    recorder.recordDisplay(6);
    EXPECT_EQ(controller.options.target, CaptureTarget::display(6));

    // The countdown put back after a run is what the next launch reads too.
    recorder.setCountdownSeconds(0);
    recorder.setCountdownSeconds(5);
    EXPECT_EQ(controller.countdownSeconds, 5);
    EXPECT_EQ(defaults->text("rec.countdown"), QString("5"));
}

} // namespace
} // namespace vistrel
