#include "bench/reference/PaintOutGrabberBefore.h"

#include "Vistrel/capture/RecordingClock.h"
#include "Vistrel/platform/linux/GrabPacer.h"
#include "Vistrel/platform/linux/x11/FramePool.h"
#include "Vistrel/platform/linux/x11/XcbConnection.h"
#include "Vistrel/platform/linux/x11/XcbExclusions.h"
#include "Vistrel/platform/linux/x11/XcbImageReader.h"
#include "Vistrel/platform/linux/x11/XcbScreenGrabber.h"

#include <QPainter>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace vistrel::bench {

namespace {

class Stream final : public ScreenGrabStream {
public:
    Stream(const QString& display, ScreenGrabber::Request request, OwnWindows& ownWindows)
        : request_(std::move(request)), connection_(display),
          reader_(connection_, connection_.screen().root_depth),
          pool_([reader = &reader_](const QSize& size) { return reader->sharedPicture(size); }),
          exclusions_(connection_, ownWindows, {}) {
        pool_.prepare(request_.rect.size());
    }
    ~Stream() override { stop(); }

    bool start(Callbacks callbacks) override {
        callbacks_ = std::move(callbacks);
        running_ = true;
        thread_ = std::thread([this] { run(); });
        return true;
    }
    void stop() override {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
        running_ = false;
    }
    bool isRunning() const override { return running_; }

private:
    void run() {
        using namespace std::chrono;
        const auto interval = duration_cast<FrameClock::duration>(duration<double>(1.0 / request_.frameRate));
        GrabPacer pacer(interval, FrameClock::now(), callbacks_.video, callbacks_.held);
        std::unique_lock lock(mutex_);
        while (!stopping_) {
            lock.unlock();
            const double host = RecordingClock::hostTime();
            const QImage picture = grab();
            if (!picture.isNull()) previous_ = picture;
            pacer.serve(picture, host, FrameClock::now());
            lock.lock();
            wake_.wait_until(lock, pacer.due(), [&] { return stopping_; });
        }
    }

    QImage grab() {
        QImage& image = pool_.vacant(request_.rect.size());
        if (!reader_.readInto(connection_.root(), request_.rect, image)) return {};
        const QRegion ours = exclusions_.visibleExcluded().ours.intersected(request_.rect);
        if (previous_.size() == image.size() && !ours.isEmpty()) {
            QPainter painter(&image);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            for (const QRect& rect : ours.translated(-request_.rect.topLeft()))
                painter.drawImage(rect, previous_, rect);
        }
        return image;
    }

    ScreenGrabber::Request request_;
    XcbConnection connection_;
    XcbImageReader reader_;
    FramePool pool_;
    XcbExclusions exclusions_;
    QImage previous_;
    Callbacks callbacks_;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::atomic<bool> running_ = false;
};

} // namespace

PaintOutGrabberBefore::PaintOutGrabberBefore(OwnWindows& ownWindows, const QString& display)
    : ownWindows_(ownWindows), display_(display),
      current_(std::make_unique<XcbScreenGrabber>(ownWindows, display)) {}

PaintOutGrabberBefore::~PaintOutGrabberBefore() = default;

std::vector<ScreenDisplay> PaintOutGrabberBefore::displays() {
    return current_->displays();
}
std::vector<ScreenWindow> PaintOutGrabberBefore::windows() {
    return current_->windows();
}
QRect PaintOutGrabberBefore::screenFrame() {
    return current_->screenFrame();
}

std::unique_ptr<ScreenGrabStream> PaintOutGrabberBefore::open(const Request& request) {
    return std::make_unique<Stream>(display_, request, ownWindows_);
}

} // namespace vistrel::bench
