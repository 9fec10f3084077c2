#pragma once

// What the Hub offers for the next take: the capture source (display, window, area, attached
// device) written straight into the recorder's options, the line under each source, the names
// of the chosen display, microphone and camera, switching the camera and microphone on and off
// with memory of the last device, the attached devices, and the microphone level meter that
// runs while the Hub wants one. The recorder is the application's; nothing here is a copy of its
// options. Main thread only; the window list is read on the thread pool.

#include "Vistrel/capture/MicLevelMonitor.h"
#include "Vistrel/platform/CaptureDevices.h"
#include "Vistrel/platform/DeviceScreens.h"
#include "Vistrel/platform/PermissionProbes.h"
#include "Vistrel/platform/ScreenGrabber.h"
#include "Vistrel/recording/RecordingController.h"
#include "Vistrel/services/HotKeys.h"
#include "Vistrel/shots/ShotSettings.h"
#include "VistrelCore/shots/ShotCaptureMode.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vistrel {

class SettingsSuite;

class HubCapture : public QObject {
    Q_OBJECT
public:
    // Stored values are the numbers (the number keys 1 to 4 choose them).
    enum class Source { display = 1, window = 2, area = 3, phone = 4 };
    static std::optional<Source> sourceFromNumber(int number);

    // One entry of a chooser menu: its title and whether it carries a check mark.
    struct MenuItem {
        QString title;
        bool checked = false;
        bool operator==(const MenuItem&) const = default;
    };
    // Shows a menu at the pointer under a section header; `chosen` gets the index picked, and is
    // never called when the menu is dismissed.
    using PopUpMenu = std::function<void(const QString& header, const std::vector<MenuItem>& items,
                                         std::function<void(int index)> chosen)>;
    // Lets the user drag an area and answers it, or none when cancelled; the answer may come later.
    using AreaSelection = std::function<void(std::function<void(std::optional<CaptureTarget>)>)>;

    struct Services {
        RecordingController& recorder;
        ScreenGrabber& grabber;
        CaptureDevices& devices;
        DeviceScreens* phones = nullptr; // none: no attached devices on this system
        std::shared_ptr<SettingsSuite> settings;
        std::function<bool(PermissionKind)> isGranted;
        PopUpMenu popUpMenu;
        AreaSelection selectArea; // empty: no area can be chosen
        std::function<void(const QString&)> showNotice;
        // Records a dragged area as a GIF for the clipboard; none: no GIF capture here.
        std::function<void()> recordGIF;
        // Takes a shot; none: the strip offers no photo mode.
        std::function<void(ShotCaptureMode)> takeShot;
        // Copies the text in a dragged area; none: the shot strip offers no text capture.
        std::function<void()> captureText;
        // A hot key's label, "—" when it has none; none: no shortcut is shown.
        std::function<QString(HotKeys::Action)> shortcutLabel;
    };

    static constexpr int kMenuWindows = 40;
    static constexpr int kMeterRestartMs = 14000;
    static inline const QString lastCameraKey = QStringLiteral("rec.lastCamera");
    static inline const QString lastMicrophoneKey = QStringLiteral("hud.lastMic");

    explicit HubCapture(Services services, QObject* parent = nullptr);

    RecordingController& recorder() const { return s_.recorder; }

    // ---- Source ------------------------------------------------------------------------------
    // The kind of the recorder's target.
    Source source() const;
    // Does nothing unless the recorder is idle. Display takes the target's screen (the first
    // when none matches) and, pressed again on a display, the next screen; Window and iPhone
    // offer a menu (an iPhone directly when only one is attached); Area lets the user drag one.
    void choose(Source source);
    // The line under a source's button.
    QString sourceDetail(Source source) const;
    const std::optional<QString>& areaLabel() const { return areaLabel_; }

    // The connected screens in the system's order; empty when they cannot be read.
    std::vector<ScreenDisplay> displays() const;

    const std::vector<DeviceScreens::Device>& phones() const { return phones_; }
    // Whether this system can record an attached iPhone or iPad at all.
    bool phonesAvailable() const { return s_.phones && s_.phones->isAvailable(); }
    // Whether a window can be picked to record (a Wayland desktop shows no client its windows).
    bool windowsAvailable() const { return s_.grabber.listsWindows(); }
    bool canRecordGIF() const { return bool(s_.recordGIF); }
    // No take is counting down, running or finishing.
    bool isIdle() const;
    // Starts a GIF capture while the recorder is idle.
    void recordGIF();

    // ---- Photo mode --------------------------------------------------------------------------
    // The strip's photo/video switch: photo mode (shared with the HUD, "shots.photoMode") turns
    // the source cards into shots of a display, a window or an area.
    bool canTakeShots() const { return bool(s_.takeShot); }
    bool photoMode() const;
    void setPhotoMode(bool on);
    // A shot of `mode` while the recorder is idle.
    void takeShot(ShotCaptureMode mode);
    // The shot settings the HUD shares (target, timer, pointer, freeze, desktop icons, look), as
    // stored now; a change stores them and tells the strip.
    ShotSettings shotSettings() const;
    void changeShotSettings(const std::function<void(ShotSettings&)>& change);
    bool canCaptureText() const { return bool(s_.captureText); }
    void captureText();
    // A hot key's label; empty where no labels are known.
    QString shortcutLabel(HotKeys::Action action) const;
    // What a source's card and its number key do: a shot of it in photo mode (none of an
    // iPhone), else `choose`.
    void use(Source source);
    void refreshPhones();

    // ---- Devices -----------------------------------------------------------------------------
    // "Display" while at most one screen is connected and the target is no display, else
    // "Display <n>" for the target's screen (1 when none matches).
    QString displayLabel() const;
    // The device's name; "Microphone" / "Camera" when it is not attached; "… off" without one.
    QString microphoneLabel() const;
    QString cameraLabel() const;
    // The attached microphones or cameras; empty when they cannot be read.
    std::vector<CaptureDeviceInfo> devices(CaptureKind kind) const;
    enum class Switch { off, on };
    // On keeps a chosen camera, else takes the remembered one when attached, else the first; off
    // remembers it. Both save the options.
    void setCamera(Switch state);
    // On chooses afresh: the remembered microphone when attached, else the system's default
    // input, else the first. Off remembers it. Both save the options.
    void setMicrophone(Switch state);

    // Whether the desktop lets the app use the facility; true when nothing can tell.
    bool isGranted(PermissionKind kind) const { return !s_.isGranted || s_.isGranted(kind); }

    // ---- Level meter -------------------------------------------------------------------------
    MicLevelMonitor& meter() { return meter_; }
    bool meterWanted() const { return meterWanted_; }
    // The Hub sets it whenever its home page comes on screen or goes; the meter follows.
    void setMeterWanted(bool wanted);
    const std::optional<QString>& meterDevice() const { return meterDevice_; }
    bool meterRunning() const { return restart_.isActive(); }
    // Runs the meter while it is wanted, a microphone is chosen, the recorder is idle and the
    // microphone may be used; stops it otherwise. The monitor stops itself 15 s after a start,
    // so a running meter starts it again every 14 s.
    void updateMeter();
    void stopMeter();

signals:
    void changed();

private:
    void setTarget(const CaptureTarget& target, const std::optional<QString>& name = std::nullopt);
    void chooseDisplay();
    void chooseWindow();
    void chooseArea();
    void choosePhone();
    void restartMeter();
    // updateMeter, with the chosen microphone as a listing just gave it (none: listed afresh).
    void meterOn(const std::optional<CaptureDeviceInfo>& listed);
    void recorderChanged();
    // Index in `displays` of the screen of the target (display or area), or none.
    std::optional<size_t> targetScreen(const std::vector<ScreenDisplay>& displays) const;

    Services s_;
    std::optional<QString> areaLabel_;
    std::vector<DeviceScreens::Device> phones_;
    MicLevelMonitor meter_;
    QTimer restart_;
    bool meterWanted_ = false;
    std::optional<QString> meterDevice_;
    // The microphone the late defaults just filled in, as their look-up found it, while the strip
    // names it.
    std::optional<CaptureDeviceInfo> lookedUpMicrophone_;
};

} // namespace vistrel
