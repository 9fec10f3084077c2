#pragma once

// Turns a request into a saved shot: one capture at a time (a second request cancels a running
// countdown and starts nothing), the target asked for when the request has none, the self-timer,
// the grab, the finishing step, and the message when something fails. What it shows and asks
// (target lock, area selector, countdown, capsule, messages) comes in as services, so the flow
// runs headless in tests and from the command line. Main thread only.

#include "Vistrel/platform/PointerSnapshot.h"
#include "Vistrel/shots/ScrollingCapture.h"
#include "Vistrel/shots/ShotFinisher.h"
#include "Vistrel/shots/ShotGrabber.h"
#include "Vistrel/shots/ShotRequest.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

namespace vistrel {

class ShotCapturer : public QObject {
    Q_OBJECT
public:
    struct AreaChoice {
        std::uint32_t displayID = 0;
        QRect rect; // global pixels
    };
    enum class HeldKey { escape, confirm };
    // The first answer given counts; later ones are ignored.
    using Done = std::function<void(bool saved)>;

    struct Services {
        // Where the pointer is (global pixels); none: the main display.
        std::function<std::optional<QPoint>()> pointer;
        // The pointer's picture, drawn into shots whose settings show it; none: never drawn.
        std::function<std::optional<PointerPicture>()> pointerPicture;
        // The window the user picks; none when cancelled. None: window shots need a target.
        std::function<void(std::function<void(std::optional<std::uint32_t>)>)> pickWindow;
        // The area the user selects, over the frozen pictures when there are any; none when
        // cancelled. None: area shots need a target.
        std::function<void(const std::vector<ShotGrabber::DisplayImage>& frozen,
                           std::function<void(std::optional<AreaChoice>)>)>
            selectArea;
        // The self-timer's number on a display; hidden again with none.
        std::function<void(std::optional<int> number, std::optional<std::uint32_t> displayID)> countdown;
        // Takes our own windows off the screen, runs `grab` once they are gone (the screen shows
        // what lies beneath them only then), and brings them back when `grab` calls the function
        // it is given. None: grabs run at once.
        std::function<void(std::function<void(std::function<void()> back)> grab)> stepAside;
        // Puts the pointer somewhere and turns the wheel (negative: down), for scrolling shots;
        // without a wheel they are not offered.
        std::function<void(QPoint)> pointAt;
        std::function<void(int clicks)> turnWheel;
        ScrollingCapture::Options scrolling;
        // Keys heard whichever window is in front while a countdown or a scrolling shot runs,
        // until released; none: only the shot's own hot key ends a countdown.
        std::function<void(std::function<void(HeldKey)>)> holdKeys;
        std::function<void()> releaseKeys;
        // A saved shot, with the picture taken (the capsule, the library).
        std::function<void(const ShotFinisher::Finished&, const QImage&)> taken;
        // Why no shot was taken, for the user.
        std::function<void(const QString&)> report;
        // Offers the recordings to save a frame of (the "From video" menu); none: shots from
        // videos are not taken here.
        std::function<void()> fromVideo;
        // Reads the settings for each take; none: the stored ones.
        std::function<ShotSettings()> settings;
        // Under the user-interface tests every take saves the sample picture.
        bool uiTesting = false;
    };

    ShotCapturer(ShotGrabber& grabber, ShotFinisher finisher, Services services, QObject* parent = nullptr);

    // Starts a take; false when another runs (whose countdown is then cancelled) or when the
    // mode is not one this capturer takes. A shot from a video only offers the recordings, at
    // once, even during another take; `done` is not told of it. Otherwise `done` hears the
    // outcome once.
    bool take(const ShotRequest& request, Done done = {});
    bool isBusy() const { return busy_; }
    bool isCountingDown() const { return countdownTimer_.isActive(); }
    bool isScrolling() const { return scrolling_ && scrolling_->isRunning(); }
    void cancelCountdown();
    // Escape cancels a countdown or a scrolling shot; Return ends a scrolling shot, keeping it.
    void heldKey(HeldKey key);

    // The grab a request makes now, without timer or finishing (the command line's road).
    ShotGrab grabNow(const ShotRequest& request, const ShotSettings& settings);

private:
    // Runs `next` once our own windows are off the screen; they come back when the take ends.
    void asideThen(std::function<void()> next);
    // The area chosen on the screen, frozen first when the settings say so, then grabbed.
    void selectAreaThenGrab(const ShotRequest& request);
    void grabAfterCountdown(ShotRequest request, std::optional<std::uint32_t> displayID);
    void grabAndFinish(const ShotRequest& request);
    void scrollAndFinish(const ShotRequest& request);
    void scrollingEnded(const ScrollingCapture::Result& result, const QRect& area);
    void holdKeys();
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
    std::unique_ptr<ScrollingCapture> scrolling_;
    bool holdingKeys_ = false;
    // Brings our windows back after a selection made without them.
    std::function<void()> bringBack_;
};

} // namespace vistrel
