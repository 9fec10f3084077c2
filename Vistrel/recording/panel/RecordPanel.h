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
        std::function<void()> openHUD; // empty leaves "Open HUD" out
        std::function<void()> relaunch;
        bool compact = false;
    };

    // Take limits offered in the options, in seconds; none is "No limit".
    static const std::vector<std::optional<double>>& takeLimits();
    static QString takeLimitLabel(const std::optional<double>& seconds);

    explicit RecordPanel(Services services, QWidget* parent = nullptr);
    ~RecordPanel() override;

    RecordPanelModel& model() const { return *m_model; }
    MicLevelMonitor& micLevel() const { return *m_micLevel; }

    // Controls, for tests and assistive technologies.
    QComboBox* presetPicker() const { return m_preset; }
    VChipGroup* modePicker() const { return m_modes; }
    QComboBox* displayPicker() const { return m_display; }
    QComboBox* windowPicker() const { return m_window; }
    QComboBox* resizePicker() const { return m_resize; }
    QComboBox* microphonePicker() const { return m_microphone; }
    QComboBox* cameraPicker() const { return m_camera; }
    QAbstractButton* startButton() const { return m_start; }
    QAbstractButton* pauseButton() const { return m_pause; }
    QAbstractButton* stopButton() const { return m_stop; }
    QAbstractButton* testMicButton() const { return m_testMic; }
    QAbstractButton* optionsButton() const { return m_optionsToggle; }
    QAbstractButton* editScriptButton() const { return m_editScript; }
    QWidget* optionsGroup() const { return m_options; }
    QWidget* setupForm() const { return m_setup; }
    QWidget* liveRows() const { return m_live; }
    QWidget* micRow() const { return m_micRow; }
    MicMeter* micMeter() const { return m_meter; }
    ScreenPermissionNotice* permissionNotice() const { return m_notice; }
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

    Services m_services;
    RecordPanelModel* m_model;
    MicLevelMonitor* m_micLevel;
    bool m_filling = false;

    ScreenPermissionNotice* m_notice = nullptr;
    QWidget* m_setup = nullptr;
    QWidget* m_live = nullptr;
    QWidget* m_errorRow = nullptr;
    PanelText* m_error = nullptr;

    QComboBox* m_preset = nullptr;
    VChipGroup* m_modes = nullptr;
    QWidget* m_displayRow = nullptr;
    QWidget* m_windowRows = nullptr;
    QWidget* m_areaRow = nullptr;
    QWidget* m_phoneRows = nullptr;
    QComboBox* m_display = nullptr;
    QComboBox* m_window = nullptr;
    QComboBox* m_resize = nullptr;
    PanelText* m_areaLabel = nullptr;
    QComboBox* m_phone = nullptr;
    PanelText* m_phoneHint = nullptr;
    QComboBox* m_microphone = nullptr;
    QWidget* m_micRow = nullptr;
    QWidget* m_micUnavailable = nullptr;
    QWidget* m_micTesting = nullptr;
    MicMeter* m_meter = nullptr;
    QAbstractButton* m_testMic = nullptr;
    QComboBox* m_camera = nullptr;
    VToggle* m_systemAudio = nullptr;
    QAbstractButton* m_optionsToggle = nullptr;
    QWidget* m_options = nullptr;
    QComboBox* m_frameRate = nullptr;
    QComboBox* m_countdown = nullptr;
    QComboBox* m_limit = nullptr;
    VToggle* m_hideIcons = nullptr;
    VToggle* m_hideNotifications = nullptr;
    VToggle* m_h264 = nullptr;
    VToggle* m_showTeleprompter = nullptr;
    QAbstractButton* m_editScript = nullptr;
    QAbstractButton* m_start = nullptr;
    PanelText* m_caption = nullptr;

    QWidget* m_dot = nullptr;
    VLabel* m_status = nullptr;
    VLabel* m_elapsed = nullptr;
    QAbstractButton* m_pause = nullptr;
    QAbstractButton* m_stop = nullptr;

    QPointer<ScriptEditor> m_scriptEditor;
};

} // namespace vistrel
