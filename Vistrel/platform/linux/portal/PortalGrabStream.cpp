#include "Vistrel/platform/linux/portal/PortalGrabStream.h"

#include "Vistrel/capture/RecordingClock.h"
#include "Vistrel/platform/linux/GrabPacer.h"
#include "Vistrel/platform/linux/portal/OwnWindowsGone.h"
#include "Vistrel/platform/linux/pipewire/PipeWireStream.h"
#include "Vistrel/platform/linux/x11/XcbGrabStream.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace vistrel {

struct PortalGrabStream::State {
    ScreenGrabber::Request request;
    std::optional<QRect> display;
    StreamPointer& pointer;
    // Display and area takes wait for these to leave the stream before their first picture.
    const OwnWindows* ownWindows = nullptr;
    std::unique_ptr<ScreenCastPortal> portal;
    std::unique_ptr<PipeWireStream> stream;
    Callbacks callbacks;

    mutable std::mutex mutex;
    std::condition_variable wake;
    QImage newest; // as the stream sent it, cropped
    bool fresh = false;
    // When the newest was drawn, as far as the stream tells.
    std::optional<std::chrono::steady_clock::time_point> newestAt;
    QImage output; // the last picture handed on, at the output size
    bool stopping = false;
    bool running = false;
    std::thread pacer;

    State(ScreenGrabber::Request r, std::optional<QRect> d, StreamPointer& p, const OwnWindows* o)
        : request(std::move(r)), display(d), pointer(p), ownWindows(o) {}

    QSize outputSize() const {
        return request.kind == ScreenGrabber::Request::Kind::window ? request.outputSize : request.rect.size();
    }

    void makeStream(int remoteFD, std::uint32_t nodeID) {
        const QRectF crop = display && request.kind == ScreenGrabber::Request::Kind::rectangle
                                ? cropFraction(request.rect, *display)
                                : QRectF();
        stream = std::make_unique<PipeWireStream>(remoteFD, nodeID, request.frameRate, crop);
    }

    // `drawn` on the host clock, which is the steady clock's.
    void picture(const QImage& image, double drawn) {
        const std::lock_guard lock(mutex);
        newest = image;
        fresh = true;
        newestAt = std::chrono::steady_clock::time_point(
            std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(drawn)));
    }

    // Under the lock, before the first picture: whether the newest may open the take. Should one
    // of ours stay, the take records it as it is once the wait is over, as on X11.
    bool mayOpen(std::chrono::steady_clock::time_point waitStarted) const {
        if (!ownWindows || request.kind != ScreenGrabber::Request::Kind::rectangle) return true;
        const auto now = std::chrono::steady_clock::now();
        const auto seconds = [now](std::chrono::steady_clock::time_point then) {
            return std::chrono::duration<double>(now - then).count();
        };
        if (seconds(waitStarted) >= XcbGrabStream::kOwnWindowsWaitSeconds) return true;
        // Both ages from the one now: a picture drawn just before they left stays one from before.
        const std::optional<std::chrono::steady_clock::time_point> left = ownWindows->lastLeft();
        return OwnWindowsGone::ready({newestAt ? std::optional(seconds(*newestAt)) : std::nullopt,
                                      ownWindows->anyShown(), left ? std::optional(seconds(*left)) : std::nullopt});
    }

    // Stream pixels to global ones: the display's frame over the stream's frame.
    void cursor(const StreamCursor& seen, QSize frameSize, double host) {
        if (seen.image) pointer.setPicture(*seen.image, seen.hotspot);
        if (!seen.visible || !display || frameSize.isEmpty()) {
            pointer.setPosition(std::nullopt, host);
            return;
        }
        const double sx = double(display->width()) / frameSize.width();
        const double sy = double(display->height()) / frameSize.height();
        pointer.setPosition(QPointF(display->x() + seen.position.x() * sx, display->y() + seen.position.y() * sy), host);
    }

    // The newest picture at the output size: a rectangle scaled to it when the stream's pixels
    // differ (a scaled output), a window fitted into it.
    QImage sized(const QImage& image) const {
        const QSize size = outputSize();
        if (image.size() == size) return image;
        if (request.kind == ScreenGrabber::Request::Kind::window) {
            QImage fitted(size, QImage::Format_RGB32);
            XcbGrabStream::fit(image, fitted);
            return fitted;
        }
        return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }

    void pace() {
        using Clock = FrameClock;
        const auto interval = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(1.0 / std::max(1, request.frameRate)));
        GrabPacer pacer(interval, Clock::now(), callbacks.video, callbacks.held);
        const auto waitStarted = std::chrono::steady_clock::now();
        bool opened = false;
        std::unique_lock lock(mutex);
        while (!stopping) {
            if (fresh) {
                const QImage image = newest;
                fresh = false;
                lock.unlock();
                const QImage frame = sized(image);
                lock.lock();
                output = frame;
            }
            // Nothing is handed on before the stream's first picture, nor while ours may be in it.
            QImage frame = output;
            if (!opened) {
                opened = !frame.isNull() && mayOpen(waitStarted);
                if (!opened) frame = QImage();
            }
            lock.unlock();
            pacer.serve(frame, RecordingClock::hostTime(), Clock::now());
            lock.lock();
            wake.wait_until(lock, pacer.due(), [&] { return stopping; });
        }
    }
};

PortalGrabStream::PortalGrabStream(ScreenGrabber::Request request, std::optional<QRect> display,
                                   SettingsSuite* settings, StreamPointer& pointer, const OwnWindows* ownWindows)
    : state_(std::make_unique<State>(std::move(request), display, pointer, ownWindows)) {
    state_->portal = std::make_unique<ScreenCastPortal>(settings);
    const ScreenCastPortal::Stream chosen = state_->portal->start(
        state_->request.kind == ScreenGrabber::Request::Kind::window ? ScreenCastPortal::Source::window
                                                                     : ScreenCastPortal::Source::monitor);
    if (chosen.position && chosen.size && display)
        state_->display = QRect(*chosen.position, *chosen.size);
    state_->makeStream(state_->portal->remote().fileDescriptor(), chosen.nodeID);
}

PortalGrabStream::PortalGrabStream(ScreenGrabber::Request request, std::optional<QRect> display, int remoteFD,
                                   std::uint32_t nodeID, StreamPointer& pointer, const OwnWindows* ownWindows)
    : state_(std::make_unique<State>(std::move(request), display, pointer, ownWindows)) {
    state_->makeStream(remoteFD, nodeID);
}

PortalGrabStream::~PortalGrabStream() { stop(); }

bool PortalGrabStream::start(Callbacks callbacks) {
    State& s = *state_;
    {
        const std::lock_guard lock(s.mutex);
        if (s.pacer.joinable() || !callbacks.video) return false;
        s.callbacks = std::move(callbacks);
        s.running = true;
    }
    PipeWireStream::Callbacks stream;
    stream.picture = [&s](const QImage& image, QSize, double drawn) { s.picture(image, drawn); };
    stream.cursor = [&s](const StreamCursor& cursor, QSize size, double host) { s.cursor(cursor, size, host); };
    stream.failed = [&s](const QString& why) {
        {
            const std::lock_guard lock(s.mutex);
            s.running = false;
        }
        if (s.callbacks.failed) s.callbacks.failed(why);
    };
    s.pointer.reset();
    try {
        s.stream->start(std::move(stream));
    } catch (...) {
        const std::lock_guard lock(s.mutex);
        s.running = false;
        throw;
    }
    s.pacer = std::thread([&s] { s.pace(); });
    return true;
}

void PortalGrabStream::stop() {
    State& s = *state_;
    if (s.stream) s.stream->stop();
    {
        const std::lock_guard lock(s.mutex);
        s.stopping = true;
        s.running = false;
    }
    s.wake.notify_all();
    if (s.pacer.joinable() && s.pacer.get_id() != std::this_thread::get_id()) s.pacer.join();
}

bool PortalGrabStream::isRunning() const {
    const std::lock_guard lock(state_->mutex);
    return state_->running;
}

QRectF PortalGrabStream::cropFraction(const QRect& rect, const QRect& display) {
    if (display.isEmpty() || rect == display) return {};
    const QRect inside = rect.intersected(display);
    return QRectF(double(inside.x() - display.x()) / display.width(), double(inside.y() - display.y()) / display.height(),
                  double(inside.width()) / display.width(), double(inside.height()) / display.height());
}

} // namespace vistrel
