// The record panel's behaviour apart from drawing: what each mode and choice writes into the
// recorder's target, when Start is allowed, the resize before a start, the area's label, attached
// devices, presets, and the status and time texts.

#include "Vistrel/recording/panel/RecordPanelModel.h"

#include "Vistrel/platform/unavailable/NoDeviceScreens.h"
#include "tests/app/recording/panel/PanelFixture.h"
#include "tests/core/project/StoreTestEnvironment.h"
#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using Mode = RecordPanelModel::Mode;
using Phase = RecordingController::Phase;

// A start that the recorder refuses still makes (and removes) a package: the store is a temporary one.
class RecordPanelModelTest : public storetest::StoreTest, protected paneltest::PanelFixture {
protected:
    RecordPanelModel model{services()};
    const CaptureTarget& target() const { return recorder->options.target; }
};

TEST_F(RecordPanelModelTest, ModesAndChoicesWriteTheTarget) {
    model.chooseDisplay(9);
    EXPECT_EQ(target(), CaptureTarget::display(9));
    EXPECT_EQ(model.shownDisplay(), 9u);

    // Window mode without a window keeps the target and cannot start.
    model.setMode(Mode::window);
    EXPECT_EQ(target(), CaptureTarget::display(9));
    EXPECT_FALSE(model.canStart());
    EXPECT_EQ(model.shownDisplay(), 9u);

    model.chooseWindow(42);
    EXPECT_EQ(target(), CaptureTarget::window(42));
    EXPECT_TRUE(model.canStart());
    EXPECT_EQ(model.shownDisplay(), 7u); // the main display while a window is the target

    // "Choose a window…" leaves the first window targeted, but Start is disabled.
    model.chooseWindow(std::nullopt);
    EXPECT_EQ(target(), CaptureTarget::window(42));
    EXPECT_FALSE(model.canStart());

    // Display mode goes back to the main display; Area keeps whatever was set last.
    model.setMode(Mode::display);
    EXPECT_EQ(target(), CaptureTarget::display(7));
    model.setMode(Mode::area);
    EXPECT_EQ(target(), CaptureTarget::display(7));
    EXPECT_TRUE(model.canStart());
}

TEST_F(RecordPanelModelTest, AnAreaBecomesTheTargetAndItsLabelStays) {
    model.setMode(Mode::area);
    nextArea = std::nullopt; // cancelled
    model.selectArea();
    EXPECT_EQ(areaRequests, 1);
    EXPECT_EQ(target(), CaptureTarget::display(7));
    EXPECT_EQ(model.areaLabel(), std::nullopt);

    nextArea = CaptureTarget::area(7, QRectF(100.7, 50.2, 800.9, 600.5));
    model.selectArea();
    EXPECT_EQ(target(), *nextArea);
    EXPECT_EQ(model.areaLabel(), QStringLiteral("800 × 600 at 100, 50"));

    // Leaving and coming back keeps the label; the target is what the last mode change set.
    model.setMode(Mode::display);
    model.setMode(Mode::area);
    EXPECT_EQ(model.areaLabel(), QStringLiteral("800 × 600 at 100, 50"));
    EXPECT_EQ(target(), CaptureTarget::display(7));
}

TEST_F(RecordPanelModelTest, AttachedDevicesAreChosenAndTargetedOnSwitching) {
    model.setMode(Mode::phone);
    EXPECT_TRUE(model.phones().empty());
    EXPECT_FALSE(model.canStart());

    phones.attached = {{QStringLiteral("pad"), QStringLiteral("iPad"), QSize(1640, 2360)}};
    model.refreshPhones();
    EXPECT_EQ(model.selectedPhone(), QStringLiteral("pad"));
    EXPECT_EQ(target(), CaptureTarget::device(QStringLiteral("pad")));
    EXPECT_TRUE(model.canStart());

    // A device still attached stays chosen.
    phones.attached.insert(phones.attached.begin(),
                           {QStringLiteral("phone"), QStringLiteral("iPhone"), QSize(1170, 2532)});
    model.refreshPhones();
    EXPECT_EQ(model.selectedPhone(), QStringLiteral("pad"));
}

TEST_F(RecordPanelModelTest, TheDeviceModeShowsOnlyWhereDevicesCanBeRecorded) {
    const std::vector<Mode> withoutDevices{Mode::display, Mode::window, Mode::area};
    EXPECT_EQ(model.availableModes(), (std::vector<Mode>{Mode::display, Mode::window, Mode::area, Mode::phone}));
    NoDeviceScreens none;
    RecordPanelModel::Services withoutPhones = services();
    withoutPhones.phones = &none;
    EXPECT_EQ(RecordPanelModel(withoutPhones).availableModes(), withoutDevices) << "hidden, not shown disabled";
    withoutPhones.phones = nullptr;
    EXPECT_EQ(RecordPanelModel(withoutPhones).availableModes(), withoutDevices);
}

TEST_F(RecordPanelModelTest, StartResizesTheChosenWindowOnlyWhenAsked) {
    model.setWindows(WindowPicker::items(grabber.openWindows, std::nullopt));
    model.setMode(Mode::window);
    model.chooseWindow(42);

    model.startRecording(); // "Don't resize"
    EXPECT_TRUE(sizer.calls.empty());

    model.setResizeTo(QStringLiteral("1440 × 900"));
    model.startRecording();
    ASSERT_EQ(sizer.calls.size(), 1u);
    EXPECT_EQ(sizer.calls.front(), std::make_pair(std::uint32_t(42), QSize(1440, 900)));

    // Retitled since the list was read: recorded, not resized.
    grabber.openWindows[1].title = QStringLiteral("Other page");
    model.startRecording();
    EXPECT_EQ(sizer.calls.size(), 1u);

    // Other modes never resize.
    model.setMode(Mode::display);
    model.startRecording();
    EXPECT_EQ(sizer.calls.size(), 1u);
}

TEST_F(RecordPanelModelTest, WindowListIsReadOffTheMainThread) {
    model.refreshWindows();
    ASSERT_TRUE(paneltest::waitUntil([&] { return model.windows().size() == 2; }));
    EXPECT_EQ(model.windows().front().app, QStringLiteral("Browser"));
}

TEST_F(RecordPanelModelTest, PresetsSetDevicesAndSound) {
    RecordingPreset preset;
    preset.useMicrophone = true;
    preset.useCamera = true;
    preset.systemAudio = false;
    model.applyPreset(preset);
    EXPECT_EQ(recorder->presetID, preset.id);
    EXPECT_EQ(recorder->options.microphoneID, QStringLiteral("mic-1"));
    EXPECT_EQ(recorder->options.cameraID, QStringLiteral("cam-1"));
    EXPECT_FALSE(recorder->options.systemAudio);

    preset.useMicrophone = false;
    preset.useCamera = false;
    model.applyPreset(preset);
    EXPECT_EQ(recorder->options.microphoneID, std::nullopt);
    EXPECT_EQ(recorder->options.cameraID, std::nullopt);
}

TEST(RecordPanelTextsTest, StatusAndElapsedTexts) {
    const std::pair<RecordingController::State, QString> statuses[] = {
        {{Phase::countdown, 3}, QStringLiteral("Starting in 3…")},
        {{Phase::preparing, 0}, QStringLiteral("Preparing…")},
        {{Phase::recording, 0}, QStringLiteral("Recording")},
        {{Phase::paused, 0}, QStringLiteral("Paused")},
        {{Phase::finishing, 0}, QStringLiteral("Saving…")},
        {{Phase::idle, 0}, QString()},
    };
    for (const auto& [state, text] : statuses)
        EXPECT_EQ(RecordPanelModel::statusText(state), text);

    const std::pair<double, QString> times[] = {
        {59.9, "0:59"}, {60, "1:00"}, {3725, "62:05"}, {-4, "0:00"}, {std::nan(""), "0:00"}};
    for (const auto& [seconds, text] : times)
        EXPECT_EQ(RecordPanelModel::elapsedText(seconds), text) << seconds;
}

} // namespace
} // namespace vistrel
