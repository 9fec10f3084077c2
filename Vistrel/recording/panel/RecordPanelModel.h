#pragma once

// What the record panel shows and does, apart from drawing it: the source mode and its choices
// (display, window with its resize, area, attached device), the device lists, the preset, the
// live status and the take commands. Every capture choice is written straight into the
// recorder's options; the model keeps only the view's own state (the mode, the window list and
// choices, the area's label, the resize choice), which lasts as long as the panel.
//
// Main thread only. The window list is read on the thread pool and assigned here.

#include "Vistrel/platform/CaptureDevices.h"
#include "Vistrel/platform/DeviceScreens.h"
#include "Vistrel/platform/ScreenGrabber.h"
#include "Vistrel/platform/WindowSizer.h"
#include "Vistrel/recording/RecordingController.h"
#include "Vistrel/recording/panel/WindowPicker.h"
#include "VistrelCore/library/RecordingPreset.h"

#include <QObject>
#include <QRectF>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace vistrel {

class RecordPanelModel : public QObject {
    Q_OBJECT
public:
    enum class Mode { display, window, area, phone };
    static constexpr std::array allModes = {Mode::display, Mode::window, Mode::area, Mode::phone};
    // The mode control's labels: "Display", "Window", "Area", "iPhone".
    static QString label(Mode mode);
    // The modes this system can record: the device mode only where attached devices can be.
    std::vector<Mode> availableModes() const;

    // Lets the user drag an area and answers it (display and rectangle in root-window points), or
    // none when cancelled; the answer may come later, on the main thread.
    using AreaSelection = std::function<void(std::function<void(std::optional<CaptureTarget>)>)>;

    struct Services {
        RecordingController& recorder;
        ScreenGrabber& grabber;
        CaptureDevices& devices;
        DeviceScreens* phones = nullptr; // none: no attached devices
        WindowSizer* sizer = nullptr;    // none: windows are never resized
        AreaSelection selectArea;        // empty: no area can be chosen
    };

    explicit RecordPanelModel(Services services, QObject* parent = nullptr);

    RecordingController& recorder() const { return s_.recorder; }
    bool canSelectArea() const { return bool(s_.selectArea); }

    // ---- View state ------------------------------------------------------------------------
    Mode mode() const { return mode_; }
    // Applies the mode: Display targets the main display, Window the chosen window (if any),
    // Area keeps the target, iPhone refreshes the attached devices.
    void setMode(Mode mode);

    const std::vector<WindowPicker::Item>& windows() const { return windows_; }
    std::optional<std::uint32_t> selectedWindow() const { return selectedWindow_; }
    // A window targets it, named `name` or as the window list names it; none ("Choose a
    // window…") leaves the target as it is.
    void chooseWindow(std::optional<std::uint32_t> id, const std::optional<QString>& name = std::nullopt);
    // Takes the mode and the choices from the recorder's target, which the HUD, the record panel
    // and the Hub share; it follows every change of the target.
    void followTarget();
    // Reads the window list again; `windowsChanged` follows.
    void refreshWindows();
    // For tests and for callers that listed the windows themselves.
    void setWindows(std::vector<WindowPicker::Item> windows);

    const QString& resizeTo() const { return resizeTo_; }
    void setResizeTo(const QString& choice);

    const std::optional<QString>& areaLabel() const { return areaLabel_; }
    // Runs the area selection; a picked area becomes the target and the label.
    void selectArea();
    void applyArea(const std::optional<CaptureTarget>& area);
    // "800 × 600 at 100, 50", each number truncated.
    static QString areaText(const QRectF& rect);

    const std::vector<DeviceScreens::Device>& phones() const { return phones_; }
    const std::optional<QString>& selectedPhone() const { return selectedPhone_; }
    void refreshPhones();
    void choosePhone(const QString& id);

    // ---- Displays and devices ----------------------------------------------------------------
    // The connected displays; empty when they cannot be read.
    std::vector<ScreenDisplay> displays() const;
    // "HDMI-1 — 1920×1080".
    static QString displayLabel(const ScreenDisplay& display);
    // The display the chooser shows: the target's for display and area targets, else the main one.
    std::optional<std::uint32_t> shownDisplay() const;
    void chooseDisplay(std::uint32_t id);
    std::vector<CaptureDeviceInfo> microphones() const;
    std::vector<CaptureDeviceInfo> cameras() const;
    void setMicrophone(const std::optional<QString>& id);
    void setCamera(const std::optional<QString>& id);

    // ---- Presets -----------------------------------------------------------------------------
    // Copies the preset's choices into the recorder: its id, system audio, the default microphone
    // when it uses one (none otherwise), the current or default camera when it uses one.
    void applyPreset(const RecordingPreset& preset);

    // ---- Take --------------------------------------------------------------------------------
    // Disabled in Window mode without a window and in iPhone mode without a device.
    bool canStart() const;
    // Resizes the chosen window when asked to, then starts the take.
    void startRecording();
    void pauseOrResume();
    void stop();
    static QString statusText(const RecordingController::State& state);
    // "%d:%02d" of whole minutes (not capped) and seconds; negative reads 0:00.
    static QString elapsedText(double seconds);

signals:
    void changed();
    void windowsChanged();

private:
    std::optional<std::uint32_t> mainDisplay() const;
    void setTarget(const CaptureTarget& target, const std::optional<QString>& name = std::nullopt);

    Services s_;
    Mode mode_ = Mode::display;
    std::vector<WindowPicker::Item> windows_;
    std::optional<std::uint32_t> selectedWindow_;
    std::optional<QString> areaLabel_;
    QString resizeTo_ = WindowPicker::dontResize();
    std::vector<DeviceScreens::Device> phones_;
    std::optional<QString> selectedPhone_;
};

} // namespace vistrel
