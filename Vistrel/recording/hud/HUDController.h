#pragma once

// The recorder HUD: one floating console, made on first show and reused, that sets a take up and
// starts it. It shows only while the recorder is idle, remembers where the user left it
// ("hud.origin"), steps aside while the window lock or the area selection works for it, and
// shrinks away into the top of the recorded display once the take records (the pill then runs
// the take). Its keys and its main menu are here too. Main thread only.

#include "Vistrel/platform/PermissionProbes.h"
#include "Vistrel/recording/hud/HUDModel.h"
#include "Vistrel/recording/hud/TargetLock.h"
#include "Vistrel/recording/hud/VoiceCommands.h"
#include "Vistrel/services/HotKeys.h"
#include "VistrelCore/shots/ShotCaptureMode.h"

#include <QPointer>

class QKeyEvent;

namespace vistrel {

class BootChirp;
class DesktopCompositing;
class DisplayScreens;
class FileReveal;
class HUDPanel;
class HUDPhotoMode;

class HUDController : public QObject {
    Q_OBJECT
public:
    static constexpr QSize kSize{680, 404};
    static constexpr QSize kCollapsedSize{440, 56};
    static constexpr int kCollapseMs = 350;
    static constexpr int kScreenMargin = 60;
    static constexpr int kRedrawBeforeLockMs = TargetLock::kRedrawBeforePictureMs;
    static inline const QString originKey = QStringLiteral("hud.origin");

    struct Services {
        HUDModel::Services model;
        ScreenGrabber* windows = nullptr;           // the windows the lock offers; none: no lock
        const DesktopCompositing* compositing = nullptr;
        const DisplayScreens* screens = nullptr;    // none: the main screen
        std::function<QString(HotKeys::Action)> shortcutLabel;
        std::function<void()> openSettings;         // empty: no settings entries
        FileReveal* reveal = nullptr;               // the free-space check's fix
        std::function<void()> captureText;          // empty: no capture-text button
        std::function<void()> moreOptions;          // the record panel; empty: not offered
        VoiceCommands* voice = nullptr;             // none: no voice commands
        std::function<void()> recordGIF;            // empty: no GIF button or entry
        std::function<void()> reportIssue;          // empty: no issue reports
        BootChirp* chirp = nullptr;                 // none: the console opens silently
        std::function<void(ShotCaptureMode)> takeShot; // empty: no photo mode
    };

    explicit HUDController(Services services, QObject* parent = nullptr);
    ~HUDController() override;

    HUDModel& model() const { return *model_; }
    RecordingController& recorder() const { return model_->recorder(); }
    // The console's window; none before the first show.
    HUDPanel* panel() const;
    bool isShown() const;

    // Shows the console while the recorder is idle, else nothing.
    void show();
    void hide();
    // The hot key's toggle.
    void toggle();
    // Return, Enter, Space and the reactor: start, cancel the countdown or stop.
    void primaryAction();
    // Handles one of the console's keys; false when it is not the HUD's.
    bool handleKey(const QKeyEvent& event);
    void showMenu(std::optional<QPoint> at = std::nullopt);
    // The console makes way for the GIF's area selection; none without a GIF capture.
    void recordGIF();
    void showCameraMenu(std::optional<QPoint> at = std::nullopt);
    void showMicMenu(std::optional<QPoint> at = std::nullopt);
    void showPresetsMenu(std::optional<QPoint> at = std::nullopt);
    // A spoken command: start only while idle, stop only while a take records or is paused.
    void handleVoice(VoiceCommands::Command command);
    // The place the console opens at: the remembered origin while enough of it stays on a
    // screen, else centred 38 % of the way up the main screen's free area.
    QRect initialFrame() const;

    const Services& services() const { return s_; }
    // None without shot taking.
    HUDPhotoMode* photo() const { return photo_; }
    // Photo mode's main action: the console goes and the shot is taken once it is off screen.
    void shoot();
    // The look new shots get, chosen from the presets.
    void showShotLookMenu(std::optional<QPoint> at = std::nullopt);

private:
    void makePanel();
    void stepAside(std::function<void(std::function<void()>)> overlay);
    void lockWindow(std::function<void(std::optional<HUDModel::LockedWindow>)> done);
    void recorderStateChanged(const RecordingController::State& state);
    void collapseIntoRecording();
    void saveOrigin();
    // Voice commands are heard while the console or a take's controls are on screen.
    void updateVoiceWanted();
    // Probes the device kind again; when it still cannot be used the console says how to allow it.
    void allowAccess(PermissionKind kind);
    std::optional<QPoint> anchor() const;

    Services s_;
    HUDModel* model_;
    QPointer<HUDPanel> panel_;
    HUDPhotoMode* photo_ = nullptr;
};

} // namespace vistrel
