#include "Vistrel/shots/ShotCapturer.h"

#include "Render/shotimaging/ShotSampleImage.h"
#include "Vistrel/shots/ShotError.h"
#include "Vistrel/shots/ShotPointer.h"
#include "VistrelCore/support/UserFacingError.h"

namespace vistrel {
namespace {

// After the countdown's last second: long enough for its panel to leave the screen.
constexpr int kAfterCountdownMs = 60;

} // namespace

ShotCapturer::ShotCapturer(ShotGrabber& grabber, ShotFinisher finisher, Services services, QObject* parent)
    : QObject(parent), grabber_(grabber), finisher_(std::move(finisher)), services_(std::move(services)) {
    countdownTimer_.setInterval(1000);
    connect(&countdownTimer_, &QTimer::timeout, this, &ShotCapturer::tick);
}

bool ShotCapturer::take(const ShotRequest& request, Done done) {
    if (request.mode == ShotCaptureMode::fromVideo) {
        // The frame is saved from the Studio: nothing is captured here, and nothing waits.
        if (!services_.fromVideo) return false;
        services_.fromVideo();
        return true;
    }
    if (request.mode == ShotCaptureMode::web) return false;
    if (busy_) {
        // A second request during the countdown ends it; none ever starts a second capture.
        cancelCountdown();
        return false;
    }
    busy_ = true;
    done_ = std::move(done);
    settings_ = services_.settings ? services_.settings() : ShotSettings::stored();

    if (services_.uiTesting) {
        // The sample stands for a shot of a high-density screen: 1600 × 1000 pixels, 2 a point.
        ShotGrab grab;
        grab.image = ShotSampleImage::make(QSize(1600, 1000));
        grab.scale = 2;
        grab.mode = request.mode;
        grab.appName = QStringLiteral("Vistrel UI test");
        const ShotFinisher::Result result = finisher_.finish(grab, settings_);
        if (result.finished && services_.taken) services_.taken(*result.finished, grab.image);
        if (!result.finished && services_.report) services_.report(result.problem);
        end(result.finished.has_value());
        return true;
    }

    const QPointer<ShotCapturer> self(this);
    switch (request.mode) {
    case ShotCaptureMode::display: {
        // The display under the pointer when the take starts, wherever the pointer goes during
        // the countdown.
        ShotRequest fixed = request;
        if (!fixed.displayID) {
            const std::optional<QPoint> pointer = services_.pointer ? services_.pointer() : std::nullopt;
            fixed.displayID = grabber_.displayAt(pointer.value_or(QPoint()));
        }
        grabAfterCountdown(fixed, fixed.displayID);
        return true;
    }
    case ShotCaptureMode::window: {
        if (request.windowID || request.windowName) {
            ShotRequest fixed = request;
            if (!fixed.windowID) {
                const std::optional<ScreenWindow> named = grabber_.windowNamed(*fixed.windowName);
                if (!named) {
                    if (services_.report) services_.report(tr("No open window is called “%1”.").arg(*fixed.windowName));
                    end(false);
                    return true;
                }
                fixed.windowID = named->id;
            }
            std::optional<std::uint32_t> display;
            for (const ScreenWindow& window : grabber_.screens().windows())
                if (window.id == *fixed.windowID) display = grabber_.displayFor(window.frame);
            grabAfterCountdown(fixed, display);
            return true;
        }
        if (!services_.pickWindow) {
            if (services_.report) services_.report(tr("Name the window to take a shot of."));
            end(false);
            return true;
        }
        // The user picks among the windows as they are: none of ours covers them.
        asideThen([self, request] {
            if (!self) return;
            self->services_.pickWindow([self, request](std::optional<std::uint32_t> windowID) {
                if (!self) return;
                if (!windowID) return self->end(false);
                ShotRequest fixed = request;
                fixed.windowID = windowID;
                std::optional<std::uint32_t> display;
                for (const ScreenWindow& window : self->grabber_.screens().windows())
                    if (window.id == *windowID) display = self->grabber_.displayFor(window.frame);
                self->grabAfterCountdown(fixed, display);
            });
        });
        return true;
    }
    case ShotCaptureMode::scrolling:
        if (!services_.turnWheel) {
            if (services_.report) services_.report(tr("Scrolling shots aren't available on this desktop."));
            end(false);
            return true;
        }
        // A scrolling shot is an area's, scrolled.
        [[fallthrough]];
    case ShotCaptureMode::area: {
        if (request.area) {
            grabAfterCountdown(request, request.displayID ? request.displayID : grabber_.displayFor(*request.area));
            return true;
        }
        if (!services_.selectArea) {
            if (services_.report) services_.report(tr("Give the area to take a shot of."));
            end(false);
            return true;
        }
        // The user chooses on the screen as it will be taken: without our windows.
        asideThen([self, request] {
            if (self) self->selectAreaThenGrab(request);
        });
        return true;
    }
    case ShotCaptureMode::fromVideo:
    case ShotCaptureMode::web:
        break;
    }
    end(false);
    return false;
}

void ShotCapturer::asideThen(std::function<void()> next) {
    if (!services_.stepAside) return next();
    const QPointer<ShotCapturer> self(this);
    services_.stepAside([self, next = std::move(next)](std::function<void()> back) {
        if (!self) return back();
        self->bringBack_ = std::move(back);
        next();
    });
}

void ShotCapturer::selectAreaThenGrab(const ShotRequest& request) {
    std::vector<ShotGrabber::DisplayImage> frozen;
    // A scrolling page moves under the area, so only area shots freeze it.
    if (settings_.freeze && request.mode == ShotCaptureMode::area) {
        // Every display now, so that menus and hover states stay in the shot.
        try {
            frozen = grabber_.grabAllDisplays({.showsDesktopIcons = settings_.showsDesktopIcons});
        } catch (const std::exception& error) {
            if (services_.report) services_.report(describe(error));
            return end(false);
        }
    }
    const QPointer<ShotCapturer> self(this);
    services_.selectArea(frozen, [self, request, frozen](std::optional<AreaChoice> choice) {
        if (!self) return;
        if (!choice || choice->rect.isEmpty()) return self->end(false);
        if (frozen.empty()) {
            ShotRequest fixed = request;
            fixed.area = choice->rect;
            fixed.displayID = choice->displayID;
            return self->grabAfterCountdown(fixed, choice->displayID);
        }
        for (const ShotGrabber::DisplayImage& display : frozen) {
            if (display.displayID != choice->displayID) continue;
            const QRect inside = choice->rect.intersected(display.bounds);
            if (inside.isEmpty()) break;
            ShotGrab grab;
            grab.image = display.image.copy(inside.translated(-display.bounds.topLeft()));
            grab.mode = ShotCaptureMode::area;
            grab.frozen = true;
            if (const std::optional<ScreenWindow> window = self->grabber_.windowAt(inside.center())) {
                if (!window->appName.isEmpty()) grab.appName = window->appName;
                grab.windowTitle = window->title;
            }
            return self->finishGrab(grab);
        }
        // A choice on a display with no frozen picture, or off it: nothing to keep.
        self->end(false);
    });
}

void ShotCapturer::grabAfterCountdown(ShotRequest request, std::optional<std::uint32_t> displayID) {
    const int seconds = static_cast<int>(settings_.timer);
    const QPointer<ShotCapturer> self(this);
    if (seconds < 1) {
        grabAndFinish(request);
        return;
    }
    afterCountdown_ = [self, request] {
        if (self) self->grabAndFinish(request);
    };
    countdownLeft_ = seconds;
    countdownDisplay_ = displayID;
    holdKeys();
    if (services_.countdown) services_.countdown(countdownLeft_, countdownDisplay_);
    countdownTimer_.start();
}

void ShotCapturer::tick() {
    --countdownLeft_;
    if (countdownLeft_ > 0) {
        if (services_.countdown) services_.countdown(countdownLeft_, countdownDisplay_);
        return;
    }
    countdownTimer_.stop();
    if (services_.countdown) services_.countdown(std::nullopt, countdownDisplay_);
    std::function<void()> next = std::move(afterCountdown_);
    afterCountdown_ = {};
    QTimer::singleShot(kAfterCountdownMs, this, [next] {
        if (next) next();
    });
}

void ShotCapturer::cancelCountdown() {
    if (!countdownTimer_.isActive()) return;
    countdownTimer_.stop();
    afterCountdown_ = {};
    if (services_.countdown) services_.countdown(std::nullopt, countdownDisplay_);
    end(false);
}

ShotGrab ShotCapturer::grabNow(const ShotRequest& request, const ShotSettings& settings) {
    const ShotGrabber::Options options{.showsDesktopIcons = settings.showsDesktopIcons};
    switch (request.mode) {
    case ShotCaptureMode::display: {
        std::optional<std::uint32_t> displayID = request.displayID;
        if (!displayID) displayID = grabber_.displayAt(QPoint());
        if (!displayID) throw ShotError::noDisplay();
        const ShotGrabber::DisplayImage display = grabber_.grabDisplay(*displayID, options);
        ShotGrab grab;
        grab.image = display.image;
        grab.origin = display.bounds.topLeft();
        grab.mode = ShotCaptureMode::display;
        return grab;
    }
    case ShotCaptureMode::window: {
        std::optional<std::uint32_t> windowID = request.windowID;
        if (!windowID && request.windowName) {
            const std::optional<ScreenWindow> named = grabber_.windowNamed(*request.windowName);
            if (!named) throw UserFacingError(tr("No open window is called “%1”.").arg(*request.windowName));
            windowID = named->id;
        }
        if (!windowID) throw UserFacingError(tr("Name the window to take a shot of."));
        return grabber_.grabWindow(*windowID);
    }
    case ShotCaptureMode::area:
        if (!request.area) throw UserFacingError(tr("Give the area to take a shot of."));
        return grabber_.grabArea(*request.area, request.displayID, options);
    case ShotCaptureMode::scrolling:
    case ShotCaptureMode::fromVideo:
    case ShotCaptureMode::web:
        break;
    }
    throw UserFacingError(tr("That kind of shot can't be taken here."));
}

void ShotCapturer::grabAndFinish(const ShotRequest& request) {
    if (request.mode == ShotCaptureMode::scrolling) return scrollAndFinish(request);
    const QPointer<ShotCapturer> self(this);
    auto take = [self, request](const std::function<void()>& back) {
        if (!self) return back();
        std::optional<ShotGrab> grab;
        QString problem;
        try {
            grab = self->grabNow(request, self->settings_);
            if (self->settings_.showsCursor && self->services_.pointerPicture)
                if (const std::optional<PointerPicture> pointer = self->services_.pointerPicture())
                    ShotPointer::drawInto(*grab, *pointer);
        } catch (const std::exception& error) {
            problem = describe(error);
        }
        back();
        if (!grab) {
            if (self->services_.report) self->services_.report(problem);
            self->end(false);
            return;
        }
        self->finishGrab(*grab);
    };
    // A window's own content shows whatever covers it; the screen shows our windows.
    if (request.mode != ShotCaptureMode::window && services_.stepAside) services_.stepAside(std::move(take));
    else take([] {});
}

void ShotCapturer::scrollAndFinish(const ShotRequest& request) {
    if (!request.area || request.area->isEmpty()) {
        if (services_.report) services_.report(describe(ShotError::failed(tr("the area has no size"))));
        return end(false);
    }
    const QRect area = *request.area;
    const std::optional<std::uint32_t> displayID = request.displayID;
    const ShotGrabber::Options options{.showsDesktopIcons = settings_.showsDesktopIcons};
    ScrollingCapture::Services scrolling;
    scrolling.grab = [this, area, displayID, options] { return grabber_.grabArea(area, displayID, options).image; };
    scrolling.pointAt = services_.pointAt;
    scrolling.scroll = services_.turnWheel;
    scrolling_ = std::make_unique<ScrollingCapture>(area, std::move(scrolling), services_.scrolling);
    holdKeys();
    const QPointer<ShotCapturer> self(this);
    // Our windows stay away for the whole run: the wheel must reach the page, not one of them.
    auto run = [self, area](std::function<void()> back) {
        if (!self || !self->scrolling_) return back();
        self->scrolling_->start([self, area, back](const ScrollingCapture::Result& result) {
            back();
            if (self) self->scrollingEnded(result, area);
        });
    };
    if (services_.stepAside) services_.stepAside(std::move(run));
    else run([] {});
}

void ShotCapturer::scrollingEnded(const ScrollingCapture::Result& result, const QRect& area) {
    if (result.end == ScrollingCapture::End::cancelled) return end(false);
    if (result.image.isNull()) {
        if (services_.report)
            services_.report(
                describe(ShotError::failed(result.problem.isEmpty() ? tr("nothing could be joined") : result.problem)));
        return end(false);
    }
    ShotGrab grab;
    grab.image = result.image;
    grab.mode = ShotCaptureMode::scrolling;
    if (const std::optional<ScreenWindow> window = grabber_.windowAt(area.center())) {
        if (!window->appName.isEmpty()) grab.appName = window->appName;
        grab.windowTitle = window->title;
    }
    finishGrab(grab);
}

void ShotCapturer::holdKeys() {
    if (holdingKeys_ || !services_.holdKeys) return;
    holdingKeys_ = true;
    const QPointer<ShotCapturer> self(this);
    services_.holdKeys([self](HeldKey key) {
        if (self) self->heldKey(key);
    });
}

void ShotCapturer::heldKey(HeldKey key) {
    if (countdownTimer_.isActive()) {
        if (key == HeldKey::escape) cancelCountdown();
        return;
    }
    if (!isScrolling()) return;
    if (key == HeldKey::escape) scrolling_->cancel();
    else scrolling_->stop();
}

void ShotCapturer::finishGrab(const ShotGrab& grab) {
    const ShotFinisher::Result result = finisher_.finish(grab, settings_);
    if (!result.finished) {
        if (services_.report) services_.report(result.problem);
        end(false);
        return;
    }
    // Our windows come back before the capsule shows: a stacking desktop puts the window shown
    // last in front, and that must be the capsule, not the windows that stepped aside.
    if (std::function<void()> back = std::exchange(bringBack_, nullptr)) back();
    if (services_.taken) services_.taken(*result.finished, grab.image);
    end(true);
}

void ShotCapturer::end(bool saved) {
    busy_ = false;
    if (holdingKeys_) {
        holdingKeys_ = false;
        if (services_.releaseKeys) services_.releaseKeys();
    }
    if (std::function<void()> back = std::exchange(bringBack_, nullptr)) back();
    Done done = std::move(done_);
    done_ = {};
    if (done) done(saved);
}

} // namespace vistrel
