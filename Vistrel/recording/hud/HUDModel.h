#pragma once

// What the recorder HUD shows and what the user chose in it, apart from drawing it: the source
// kind and its target, the labels of the target, microphone, camera and preset, the storage
// estimate, the countdown ring's progress, the microphone meter in decibels, the notes switch and
// the flags with which the controller moves the panel aside. The source, device and preset
// choices themselves are the record panel's model (`choices()`), so the HUD, the record panel and
// the Hub write the recorder's options one way. Main thread only.

#include "Vistrel/capture/MicLevelMonitor.h"
#include "Vistrel/recording/panel/RecordPanelModel.h"
#include "VistrelCore/library/RecordingPreset.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

namespace vistrel {

class HUDCameraPreview;
class Permissions;
class SettingsSuite;

class HUDModel : public QObject {
    Q_OBJECT
public:
    using Mode = RecordPanelModel::Mode;
    // Lets the user click a window and answers it, or none when cancelled.
    struct LockedWindow {
        std::uint32_t id = 0;
        QString app;
        QString title;
    };
    using WindowLock = std::function<void(std::function<void(std::optional<LockedWindow>)>)>;

    struct Services {
        RecordPanelModel::Services choices;
        WindowLock lockWindow;                    // empty: no window can be locked
        Permissions* permissions = nullptr;       // none: everything counts as granted
        // "hud.lastMic", "rec.lastCamera", "rec.restoreCamera"; none: nothing remembered.
    std::shared_ptr<SettingsSuite> settings;
        std::function<std::vector<RecordingPreset>()> presets;
        std::function<RecordingPreset()> defaultPreset;
        // The free bytes where projects are written; none when they cannot be read.
        std::function<std::optional<qint64>()> freeDiskSpace = [] { return RecordingController::freeDiskSpace(); };
    };

    static constexpr qint64 kReserveBytes = 524'288'000;
    static constexpr int kMicRestartMs = 14000;
    static constexpr int kRefreshMs = 20000;
    static inline const QString lastMicKey = QStringLiteral("hud.lastMic");
    // The camera "Camera off" put away, which the Hub's camera switch brings back.
    static inline const QString lastCameraKey = QStringLiteral("rec.lastCamera");
    static inline const QString restoreCameraKey = QStringLiteral("rec.restoreCamera");
    static inline const QString lockPrompt = QStringLiteral("Click a window to record it");

    explicit HUDModel(Services services, QObject* parent = nullptr);

    RecordingController& recorder() const { return choices_->recorder(); }
    RecordPanelModel& choices() const { return *choices_; }
    MicLevelMonitor& micLevel() const { return *micLevel_; }
    HUDCameraPreview& cameraPreview() const { return *cameraPreview_; }
    Permissions* permissions() const { return s_.permissions; }
    CaptureDevices& devices() const { return s_.choices.devices; }

    // ---- Attaching --------------------------------------------------------------------------
    // The HUD is up: labels and free space are read afresh, the meter runs, the refresh timer ticks.
    void startObserving();
    void stopObserving();
    void stopPreviews();
    void resumePreviews();
    void recorderStateChanged(const RecordingController::State& state);

    bool isVisible() const { return visible_; }
    bool isOverlayActive() const { return overlayActive_; }
    void setOverlayActive(bool active);
    bool isCollapsing() const { return collapsing_; }
    void setCollapsing(bool collapsing);

    // ---- Source ------------------------------------------------------------------------------
    Mode mode() const { return choices_->mode(); }
    // Only while the recorder is idle. Display steps through the displays when chosen again;
    // Window and Area run the lock or the selection through `stepAside`; the device beeps without one.
    void choose(Mode mode);
    // Runs the window lock with the panel out of the way; the picked window becomes the target.
    void lockWindow();
    void syncModeFromTarget();
    // Window mode whose target is not a window yet.
    bool needsWindowPick() const;
    bool targetIsDevice() const;
    // Puts the panel aside while an overlay works for it: given the overlay to run, which calls
    // its argument when it is done. Set by the controller; without one the overlay just runs.
    std::function<void(std::function<void(std::function<void()>)>)> stepAside;

    // ---- Read-outs ---------------------------------------------------------------------------
    QString targetLabel() const;
    QString micLabel() const;
    QString cameraLabel() const;
    RecordingPreset currentPreset() const;
    QString presetName() const;
    // The library's default preset; empty without one.
    QString defaultPresetID() const;
    // Whether the camera of the last take comes back at launch ("rec.restoreCamera"): on unless
    // the user turned it off. Without settings, on and never changed.
    bool restoresCamera() const;
    void toggleRestoresCamera();
    std::vector<RecordingPreset> presets() const;
    const std::optional<qint64>& freeBytes() const { return freeBytes_; }
    void setFreeBytes(std::optional<qint64> bytes);
    // The free space and the recording time it holds, ("—", "Storage unknown") without a reading.
    std::pair<QString, QString> storageText() const;
    // The countdown ring, 0...1, at a time.
    double countdownProgress(const QDateTime& now) const;
    // The reactor's charge: 0 idle, the countdown's progress, 1 once live.
    double charge(const QDateTime& now) const;
    int micDB() const { return micDB_; }
    static int decibels(double level);
    bool notesOn() const { return notesOn_; }

    // ---- Commands ----------------------------------------------------------------------------
    void toggleMute();
    void toggleNotes();
    void toggleSystemAudio();
    void chooseMicrophone(const std::optional<QString>& id);
    void chooseCamera(const std::optional<QString>& id);
    // The user's pick: the look no longer follows the default.
    void applyPreset(const RecordingPreset& preset);
    // Until the user picks a look, the default one stands in for it: applied before the first
    // take and again as soon as the default changes (in Settings, the Hub or the record panel).
    void followDefaultPreset();
    void restartMicMonitor();

signals:
    void changed();

private:
    void stepDisplay();
    void readFreeSpace();
    // Re-reads the capabilities and whether a sound server runs.
    void refreshPermissions();

    Services s_;
    RecordPanelModel* choices_;
    MicLevelMonitor* micLevel_;
    HUDCameraPreview* cameraPreview_;
    bool visible_ = false;
    bool overlayActive_ = false;
    bool collapsing_ = false;
    // The default look applied in place of a pick; none once the user picked one.
    std::optional<QString> defaultApplied_;
    bool notesOn_ = false;
    std::optional<qint64> freeBytes_;
    std::optional<QDateTime> countdownStart_;
    int countdownTotal_ = 3;
    int micDB_ = -60;
    QTimer refreshTimer_;
    QTimer micRestart_;
};

} // namespace vistrel
