#pragma once

// The set-up form of a take and, while one runs, its status: preset, what to record (display,
// window with an optional resize, dragged area or attached device), microphone with its test,
// camera, system audio and, unless compact, the options (frame rate, countdown, take limit, hiding,
// codec, teleprompter); then the start button. From the countdown until the take is saved it shows
// the status, the elapsed time and Pause/Resume and Stop. Every choice goes straight into the
// recorder; the panel keeps only its view state.

#include "Vistrel/recording/panel/RecordPanelModel.h"
#include "Vistrel/services/HotKeys.h"
#include "VistrelCore/library/RecordingPreset.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QComboBox;
class QLabel;

namespace vistrel {

class MicLevelMonitor;
class MicMeter;
class PanelText;
class ScreenPermissionNotice;
class ScriptEditor;
class PresetPicker;
class Teleprompter;
class VChipGroup;
class VLabel;
class VToggle;

class RecordPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 340;
    static constexpr int kRowSpacing = 14;

    struct Services {
        RecordPanelModel::Services model;
        Teleprompter* teleprompter = nullptr; // none: no teleprompter options
        // The text of an action's global shortcut, "—" without one.
        std::function<QString(HotKeys::Action)> shortcutLabel;
        // Re-reads whether a microphone can be reached.
        std::function<bool()> microphoneAvailable;
        std::function<std::vector<RecordingPreset>()> presets;
        // The default preset's id, making one the default, importing preset files (the last one
        // that came in) and the settings' Presets tab, for the preset row's menu.
        std::function<QString()> defaultPresetID;
        std::function<void(const QString&)> makeDefaultPreset;
        std::function<std::optional<RecordingPreset>(const QStringList&)> importPresets;
        std::function<void()> managePresets;
        // The preset files to import; empty: the desktop's file dialog.
        std::function<QStringList()> choosePresetFiles;
        std::function<void()> openHUD; // empty leaves "Open HUD" out
        std::function<void()> relaunch;
        bool compact = false;
    };

    // Take limits offered in the options, in seconds; none is "No limit".
    static const std::vector<std::optional<double>>& takeLimits();
    static QString takeLimitLabel(const std::optional<double>& seconds);

    explicit RecordPanel(Services services, QWidget* parent = nullptr);
    ~RecordPanel() override;

    RecordPanelModel& model() const { return *model_; }
    MicLevelMonitor& micLevel() const { return *micLevel_; }

    // Controls, for tests and assistive technologies.
    PresetPicker* presetPicker() const { return preset_; }
    VChipGroup* modePicker() const { return modes_; }
    QComboBox* displayPicker() const { return display_; }
    QComboBox* windowPicker() const { return window_; }
    QComboBox* resizePicker() const { return resize_; }
    QComboBox* microphonePicker() const { return microphone_; }
    QComboBox* cameraPicker() const { return camera_; }
    QAbstractButton* startButton() const { return start_; }
    QAbstractButton* pauseButton() const { return pause_; }
    QAbstractButton* stopButton() const { return stop_; }
    QAbstractButton* testMicButton() const { return testMic_; }
    QAbstractButton* optionsButton() const { return optionsToggle_; }
    QAbstractButton* editScriptButton() const { return editScript_; }
    QWidget* optionsGroup() const { return options_; }
    QWidget* setupForm() const { return setup_; }
    QWidget* liveRows() const { return live_; }
    QWidget* micRow() const { return micRow_; }
    MicMeter* micMeter() const { return meter_; }
    ScreenPermissionNotice* permissionNotice() const { return notice_; }
    QString statusText() const;
    QString elapsedText() const;
    QString errorText() const;
    QString captionText() const;
    ScriptEditor* scriptEditor() const;

    // Reloads the lists (displays, windows, devices, presets), as each time the panel is shown.
    void reload();
    // Opens the teleprompter script sheet.
    void editScript();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* buildSetup();
    QWidget* buildTargetRows();
    QWidget* buildOptions();
    QWidget* buildLive();
    void fillDisplays();
    void fillWindows();
    void fillDevices();
    void fillPresets();
    void refresh();
    void refreshMicRow();
    void startMicTest();

    Services services_;
    RecordPanelModel* model_;
    MicLevelMonitor* micLevel_;
    bool filling_ = false;

    ScreenPermissionNotice* notice_ = nullptr;
    QWidget* setup_ = nullptr;
    QWidget* live_ = nullptr;
    QWidget* errorRow_ = nullptr;
    PanelText* error_ = nullptr;

    PresetPicker* preset_ = nullptr;
    bool wasIdle_ = false;
    VChipGroup* modes_ = nullptr;
    QWidget* displayRow_ = nullptr;
    QWidget* windowRows_ = nullptr;
    QWidget* areaRow_ = nullptr;
    QWidget* phoneRows_ = nullptr;
    QComboBox* display_ = nullptr;
    QComboBox* window_ = nullptr;
    QComboBox* resize_ = nullptr;
    PanelText* areaLabel_ = nullptr;
    QComboBox* phone_ = nullptr;
    PanelText* phoneHint_ = nullptr;
    QComboBox* microphone_ = nullptr;
    QWidget* micRow_ = nullptr;
    QWidget* micUnavailable_ = nullptr;
    QWidget* micTesting_ = nullptr;
    MicMeter* meter_ = nullptr;
    QAbstractButton* testMic_ = nullptr;
    QComboBox* camera_ = nullptr;
    VToggle* systemAudio_ = nullptr;
    QAbstractButton* optionsToggle_ = nullptr;
    QWidget* options_ = nullptr;
    QComboBox* frameRate_ = nullptr;
    QComboBox* countdown_ = nullptr;
    QComboBox* limit_ = nullptr;
    VToggle* hideIcons_ = nullptr;
    VToggle* hideNotifications_ = nullptr;
    VToggle* h264_ = nullptr;
    VToggle* showTeleprompter_ = nullptr;
    QAbstractButton* editScript_ = nullptr;
    QAbstractButton* start_ = nullptr;
    PanelText* caption_ = nullptr;

    QWidget* dot_ = nullptr;
    VLabel* status_ = nullptr;
    VLabel* elapsed_ = nullptr;
    QAbstractButton* pause_ = nullptr;
    QAbstractButton* stop_ = nullptr;

    QPointer<ScriptEditor> scriptEditor_;
};

} // namespace vistrel
