#pragma once

// Turns a request into a saved shot: one capture at a time (a second request cancels a running
// countdown and starts nothing), the target asked for when the request has none, the self-timer,
// the grab, the finishing step, and the message when something fails. What it shows and asks
// (target lock, area selector, countdown, capsule, messages) comes in as services, so the flow
// runs headless in tests and from the command line. Main thread only.

#include "Vistrel/platform/PointerSnapshot.h"
#include "Vistrel/shots/ShotFinisher.h"
#include "Vistrel/shots/ShotGrabber.h"
#include "Vistrel/shots/ShotRequest.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <optional>

namespace vistrel {

class ShotCapturer : public QObject {
    Q_OBJECT
public:
    struct AreaChoice {
        std::uint32_t displayID = 0;
        QRect rect; // global pixels
    };
    // The first answer given counts; later ones are ignored.
    using Done = std::function<void(bool saved)>;

    struct Services {
        // Where the pointer is (global pixels); none: the main display.
        std::function<std::optional<QPoint>()> pointer;
        // The pointer's picture, drawn into shots whose settings show it; none: never drawn.
        std::function<std::optional<PointerPicture>()> pointerPicture;
        // The window the user picks; none when cancelled. None: window shots need a target.
        std::function<void(std::function<void(std::optional<std::uint32_t>)>)> pickWindow;
        // The area the user drags; none when cancelled. None: area shots need a target.
        std::function<void(std::function<void(std::optional<AreaChoice>)>)> selectArea;
        // The self-timer's number on a display; hidden again with none.
        std::function<void(std::optional<int> number, std::optional<std::uint32_t> displayID)> countdown;
        // Takes our own windows off the screen, runs `grab` once they are gone (the screen shows
        // what lies beneath them only then), and brings them back. None: grabs run at once.
        std::function<void(std::function<void()> grab)> stepAside;
        // Runs a scrolling capture to its end; none: scrolling shots are not offered.
        std::function<void(Done)> scroll;
        // A saved shot, with the picture taken (the capsule, the library).
        std::function<void(const ShotFinisher::Finished&, const QImage&)> taken;
        // Why no shot was taken, for the user.
        std::function<void(const QString&)> report;
        // Reads the settings for each take; none: the stored ones.
        std::function<ShotSettings()> settings;
        // Under the user-interface tests every take saves the sample picture.
        bool uiTesting = false;
    };

    ShotCapturer(ShotGrabber& grabber, ShotFinisher finisher, Services services, QObject* parent = nullptr);

    // Starts a take; false when another runs (whose countdown is then cancelled) or when the
    // mode is not one this capturer takes. `done` hears the outcome once.
    bool take(const ShotRequest& request, Done done = {});
    bool isBusy() const { return busy_; }
    bool isCountingDown() const { return countdownTimer_.isActive(); }
    void cancelCountdown();

    // The grab a request makes now, without timer or finishing (the command line's road).
    ShotGrab grabNow(const ShotRequest& request, const ShotSettings& settings);

private:
    void grabAfterCountdown(ShotRequest request, std::optional<std::uint32_t> displayID);
    void grabAndFinish(const ShotRequest& request);
    void finishGrab(const ShotGrab& grab);
    void end(bool saved);
    void tick();

    ShotGrabber& grabber_;
    ShotFinisher finisher_;
    Services services_;
    ShotSettings settings_;
    bool busy_ = false;
    Done done_;
    QTimer countdownTimer_;
    int countdownLeft_ = 0;
    std::optional<std::uint32_t> countdownDisplay_;
    std::function<void()> afterCountdown_;
};

} // namespace vistrel
