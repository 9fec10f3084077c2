// The record panel as the user sees it: the form's rows per mode and choice, the compact form
// without options, the microphone row, the live rows of a take, and pictures of the panel and its
// parts in a light and a dark theme for review.

#include "Vistrel/recording/panel/RecordPanel.h"

#include "Vistrel/design/theme/AccessibilityFlags.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/controls/VChip.h"
#include "Vistrel/design/controls/VChipGroup.h"
#include "Vistrel/platform/OwnWindows.h"
#include "Vistrel/platform/testing/FakeHotKeyGrabber.h"
#include "Vistrel/capture/MicLevelMonitor.h"
#include "Vistrel/recording/panel/MicMeter.h"
#include "Vistrel/recording/panel/RecordPanelWindow.h"
#include "Vistrel/recording/panel/ScreenPermissionNotice.h"
#include "Vistrel/recording/panel/ScriptEditor.h"
#include "Vistrel/teleprompter/Teleprompter.h"
#include "tests/app/teleprompter/NotesFolder.h"
#include "VistrelCore/look/theme/AppTheme.h"
#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"

#include "tests/app/recording/panel/PanelFixture.h"
#include "tests/core/project/StoreTestEnvironment.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TestPaths.h"

#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using Mode = RecordPanelModel::Mode;

// The light (white mono) and the dark (midnight) look.
std::vector<ResolvedTheme> lightAndDark() {
    ThemeOptions light;
    light.theme = AppTheme::mono;
    light.monoStyle = MonoStyle::white;
    ThemeOptions dark;
    dark.theme = AppTheme::midnight;
    return {ResolvedTheme(light, false), ResolvedTheme(dark, false)};
}

void savePicture(QWidget& widget, const QString& name, const ResolvedTheme& theme) {
    const QDir folder(vistrel::testpaths::build(u"/screenshots/record-panel"));
    QDir().mkpath(folder.path());
    widget.adjustSize();
    // A widget of fixed width whose texts wrap is as tall as they need at that width.
    if (widget.hasHeightForWidth()) widget.resize(widget.width(), widget.heightForWidth(widget.width()));
    QImage image(widget.size() * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    image.fill(ThemeContext::windowBackground(theme));
    widget.render(&image, {}, {}, QWidget::DrawChildren);
    EXPECT_TRUE(image.save(folder.filePath(name + QStringLiteral(".png"))));
}

class RecordPanelTest : public storetest::StoreTest, protected paneltest::PanelFixture {
protected:
    NotesFolder notesFolder;
    Teleprompter teleprompter{std::make_shared<InMemorySettingsSuite>()};
    bool micReachable = true;

    RecordPanel::Services panelServices(bool compact, std::function<QString(HotKeys::Action)> labels = {}) {
        return RecordPanel::Services{.model = this->services(),
                                     .teleprompter = &teleprompter,
                                     .shortcutLabel = std::move(labels),
                                     .microphoneAvailable = [this] { return micReachable; },
                                     .presets =
                                         [] {
                                             // Without a microphone, so the default one the
                                             // panel applies first leaves the device rows alone.
                                             RecordingPreset tutorial;
                                             tutorial.name = QStringLiteral("Tutorial");
                                             tutorial.useMicrophone = false;
                                             RecordingPreset demo;
                                             demo.name = QStringLiteral("Product demo");
                                             demo.useMicrophone = false;
                                             return std::vector<RecordingPreset>{tutorial, demo};
                                         },
                                     .openHUD = {},
                                     .relaunch = {},
                                     .compact = compact};
    }

    std::unique_ptr<RecordPanel> make(bool compact, std::function<QString(HotKeys::Action)> labels = {}) {
        auto panel = std::make_unique<RecordPanel>(panelServices(compact, std::move(labels)));
        paneltest::waitUntil([&] { return panel->model().windows().size() == 2; });
        return panel;
    }

    static void chooseMode(RecordPanel& panel, Mode mode) {
        for (VChip* chip : panel.modePicker()->chips())
            if (chip->objectName().endsWith(RecordPanelModel::label(mode))) chip->click();
    }
};

TEST_F(RecordPanelTest, TheFormFollowsModesAndChoices) {
    auto panel = make(false);
    panel->show();
    EXPECT_TRUE(panel->displayPicker()->isVisible());
    EXPECT_EQ(panel->displayPicker()->count(), 2);
    EXPECT_EQ(panel->displayPicker()->itemText(0), QStringLiteral("HDMI-1 — 1920×1080"));

    chooseMode(*panel, Mode::window);
    EXPECT_EQ(panel->model().mode(), Mode::window);
    EXPECT_TRUE(panel->windowPicker()->isVisible());
    EXPECT_FALSE(panel->displayPicker()->isVisible());
    EXPECT_FALSE(panel->startButton()->isEnabled());
    ASSERT_EQ(panel->windowPicker()->count(), 3);
    EXPECT_EQ(panel->windowPicker()->itemText(0), QStringLiteral("Choose a window…"));
    EXPECT_EQ(panel->windowPicker()->itemText(1), QStringLiteral("Browser — Docs"));
    panel->windowPicker()->setCurrentIndex(1);
    emit panel->windowPicker()->activated(1);
    EXPECT_TRUE(panel->startButton()->isEnabled());
    EXPECT_EQ(recorder->options.target, CaptureTarget::window(42));
    EXPECT_EQ(panel->resizePicker()->count(), 4);

    chooseMode(*panel, Mode::phone);
    EXPECT_FALSE(panel->startButton()->isEnabled()); // no attached device: the hint shows
}

TEST_F(RecordPanelTest, CompactFormLeavesOptionsOutAndCaptionShowsShortcuts) {
    recorder->countdownSeconds = 5;
    auto compact = make(true);
    EXPECT_EQ(compact->optionsGroup(), nullptr);
    EXPECT_EQ(compact->optionsButton(), nullptr);
    EXPECT_EQ(recorder->countdownSeconds, 5);
    EXPECT_EQ(compact->captionText(), QString()) << "no key to offer";

    auto full = make(false, [](HotKeys::Action action) {
        return action == HotKeys::Action::toggleRecording ? QStringLiteral("Ctrl+Alt+R") : QString();
    });
    EXPECT_EQ(full->captionText(), QStringLiteral("Start/stop anywhere with Ctrl+Alt+R"));
    full->show();
    EXPECT_FALSE(full->optionsGroup()->isVisible());
    full->optionsButton()->click();
    EXPECT_TRUE(full->optionsGroup()->isVisible());
    EXPECT_FALSE(full->editScriptButton()->isVisible());
    recorder->showTeleprompter = true;
    full->reload();
    EXPECT_TRUE(full->editScriptButton()->isVisible());
}

// The panel as the application wires it: the hot keys' own labels, in Linux words.
TEST_F(RecordPanelTest, TheShortcutLineAndTooltipsNameKeysInLinuxWords) {
    HotKeys hotKeys(std::make_shared<InMemorySettingsSuite>(), std::make_shared<FakeHotKeyGrabber>());
    const auto labels = [&hotKeys](HotKeys::Action action) { return hotKeys.label(action); };
    auto panel = make(true, labels);
    EXPECT_EQ(panel->captionText(),
              QStringLiteral("Start/stop anywhere with Ctrl+Alt+Super+R · pause with Ctrl+Alt+Super+P"));

    for (const ResolvedTheme& resolved : lightAndDark()) {
        ThemeContext::fix(panel.get(), resolved);
        panel->show();
        savePicture(*panel, QStringLiteral("shortcut-line") + (resolved.isDark() ? "-dark" : "-light"), resolved);
    }
}

TEST_F(RecordPanelTest, TheWindowGoesOnceTheTakeIsSaved) {
    OwnWindows own;
    RecordPanelWindow window(panelServices(true), own);
    window.open();
    ASSERT_TRUE(window.isVisible());
    EXPECT_TRUE(own.coversPoint(window.frameGeometry().center())) << "presses on it stay out of takes";
    emit recorder->takeFinished(QStringLiteral("/tmp/Recording.vistrel"));
    EXPECT_FALSE(window.isVisible()) << "a panel above the Studio hides the edit that just opened";
    EXPECT_FALSE(own.coversPoint(window.frameGeometry().center()));
}

TEST_F(RecordPanelTest, TheMicrophoneRowShowsOnlyWithAMicrophone) {
    auto panel = make(false);
    panel->show();
    EXPECT_FALSE(panel->micRow()->isVisible());

    panel->microphonePicker()->setCurrentIndex(1);
    emit panel->microphonePicker()->activated(1);
    EXPECT_EQ(recorder->options.microphoneID, QStringLiteral("mic-1"));
    EXPECT_TRUE(panel->micRow()->isVisible());
    EXPECT_TRUE(panel->testMicButton()->isVisible());

    panel->testMicButton()->click();
    EXPECT_TRUE(panel->micLevel().isActive());
    EXPECT_TRUE(panel->micMeter()->isVisible());
    EXPECT_FALSE(panel->testMicButton()->isVisible());

    // Another microphone restarts the test on it; "None" ends it and hides the row.
    emit panel->microphonePicker()->activated(2);
    EXPECT_TRUE(panel->micLevel().isActive());
    EXPECT_TRUE(devices.log.contains(QStringLiteral("open mic-2")));
    panel->microphonePicker()->setCurrentIndex(0);
    emit panel->microphonePicker()->activated(0);
    EXPECT_FALSE(panel->micLevel().isActive());
    EXPECT_FALSE(panel->micRow()->isVisible());

    // Unreachable: the notice instead of the test.
    micReachable = false;
    emit panel->microphonePicker()->activated(1);
    EXPECT_FALSE(panel->testMicButton()->isVisible());
}

TEST_F(RecordPanelTest, ARefusedStartShowsTheRecordersError) {
    auto panel = make(false);
    panel->show();
    panel->startButton()->click(); // the made-up recorder has no screen to record
    ASSERT_TRUE(paneltest::waitUntil([&] { return !panel->errorText().isEmpty(); }));
    EXPECT_EQ(panel->errorText(), recorder->lastError().value_or(QString()));
    EXPECT_TRUE(panel->setupForm()->isVisible());
}

TEST_F(RecordPanelTest, PicturesForReview) {
    for (const ResolvedTheme& resolved : lightAndDark()) {
        const QString suffix = resolved.isDark() ? QStringLiteral("-dark") : QStringLiteral("-light");

        recorder->options.microphoneID = QStringLiteral("mic-1");
        auto panel = make(false, [](HotKeys::Action action) {
            return action == HotKeys::Action::toggleRecording ? QStringLiteral("Ctrl+Alt+Super+R")
                                                              : QStringLiteral("Ctrl+Alt+Super+P");
        });
        ThemeContext::fix(panel.get(), resolved);
        panel->show();
        savePicture(*panel, "panel-display" + suffix, resolved);

        chooseMode(*panel, Mode::window);
        panel->windowPicker()->setCurrentIndex(1);
        emit panel->windowPicker()->activated(1);
        panel->optionsButton()->click();
        recorder->showTeleprompter = true;
        panel->reload();
        savePicture(*panel, "panel-window-options" + suffix, resolved);

        chooseMode(*panel, Mode::phone);
        panel->testMicButton()->click();
        panel->micLevel().applyPoll(-12);
        panel->micLevel().applyPoll(-12);
        paneltest::waitUntil([&] { return panel->micMeter()->shownLevel() > 0.5; }, 3000);
        savePicture(*panel, "panel-phone-mictest" + suffix, resolved);

        auto meter = std::make_unique<MicMeter>();
        ThemeContext::fix(meter.get(), resolved);
        meter->resize(300, 22);
        AccessibilityFlags::shared().setReduceMotion(true);
        meter->setLevel(0.9);
        AccessibilityFlags::shared().setReduceMotion(false);
        savePicture(*meter, "mic-meter-loud" + suffix, resolved);

        OwnWindows own;
        RecordPanelWindow window(panelServices(true), own);
        ThemeContext::fix(&window, resolved);
        window.open();
        EXPECT_EQ(own.ids().size(), 1u);
        savePicture(window, "window-compact" + suffix, resolved);
        window.hide();
        EXPECT_TRUE(own.ids().empty());

        ScreenPermissionNotice notice({});
        ThemeContext::fix(&notice, resolved);
        notice.setFixedWidth(RecordPanel::kWidth);
        savePicture(notice, "permission-notice" + suffix, resolved);

        teleprompter.setScript(
            QStringLiteral("Welcome to **Vistrel**. [smile]\n\nToday we record a ==short== walkthrough "
                           "of the new export panel.\n\n[pause] Then we **share it**."));
        ScriptEditor editor(teleprompter);
        ThemeContext::fix(&editor, resolved);
        editor.show();
        savePicture(editor, "script-editor" + suffix, resolved);
    }
}

} // namespace
} // namespace vistrel
