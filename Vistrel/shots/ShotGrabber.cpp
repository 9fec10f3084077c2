#include "Vistrel/shots/ShotGrabber.h"

#include "Vistrel/shots/ShotError.h"
#include "VistrelCore/support/UserFacingError.h"

#include <QCoreApplication>
#include <QThread>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace vistrel {
namespace {

// What the stream's thread hands back: the first picture or why there is none.
struct FirstPicture {
    std::mutex mutex;
    std::condition_variable arrived;
    QImage image;
    std::optional<QString> failure;
    bool done = false;
};

// The context the translation tools give these texts (those of the grabber's methods).
QString tr(const char* text) { return QCoreApplication::translate("vistrel::ShotGrabber", text); }

} // namespace

std::optional<ScreenDisplay> ShotGrabber::display(std::uint32_t id) {
    for (const ScreenDisplay& display : screens_.displays())
        if (display.id == id) return display;
    return std::nullopt;
}

std::optional<std::uint32_t> ShotGrabber::displayAt(QPoint point) {
    const std::vector<ScreenDisplay> displays = screens_.displays();
    for (const ScreenDisplay& display : displays)
        if (display.frame.contains(point)) return display.id;
    return ScreenDisplay::mainID(displays);
}

std::optional<std::uint32_t> ShotGrabber::displayFor(const QRect& rect) {
    std::optional<std::uint32_t> best;
    qint64 bestArea = 0;
    for (const ScreenDisplay& display : screens_.displays()) {
        const QRect common = display.frame.intersected(rect);
        const qint64 area = common.isEmpty() ? 0 : qint64(common.width()) * common.height();
        if (area > bestArea) {
            bestArea = area;
            best = display.id;
        }
    }
    return best;
}

std::optional<ScreenWindow> ShotGrabber::windowAt(QPoint point) {
    for (const ScreenWindow& window : screens_.windows())
        if (window.frame.contains(point)) return window;
    return std::nullopt;
}

std::optional<ScreenWindow> ShotGrabber::windowNamed(const QString& name) {
    const QString wanted = name.trimmed();
    if (wanted.isEmpty()) return std::nullopt;
    const std::vector<ScreenWindow> windows = screens_.windows();
    for (const ScreenWindow& window : windows)
        if (window.title.compare(wanted, Qt::CaseInsensitive) == 0) return window;
    for (const ScreenWindow& window : windows)
        if (window.title.contains(wanted, Qt::CaseInsensitive) || window.appName.compare(wanted, Qt::CaseInsensitive) == 0)
            return window;
    return std::nullopt;
}

QImage ShotGrabber::picture(const ScreenGrabber::Request& request) {
    std::unique_ptr<ScreenGrabStream> stream;
    try {
        stream = screens_.open(request);
    } catch (const std::exception& error) {
        throw ShotError::failed(describe(error));
    }
    auto first = std::make_shared<FirstPicture>();
    ScreenGrabStream::Callbacks callbacks;
    callbacks.video = [first](const QImage& image, SampleTime) {
        const std::lock_guard lock(first->mutex);
        if (first->done) return;
        // The stream reuses its buffers: keep a copy of our own.
        first->image = image.copy();
        first->done = true;
        first->arrived.notify_all();
    };
    callbacks.failed = [first](const QString& reason) {
        const std::lock_guard lock(first->mutex);
        if (first->done) return;
        first->failure = reason;
        first->done = true;
        first->arrived.notify_all();
    };
    if (!stream->start(std::move(callbacks))) {
        const std::lock_guard lock(first->mutex);
        if (!first->done) throw ShotError::failed(tr("the screen can't be read"));
    }
    {
        std::unique_lock lock(first->mutex);
        first->arrived.wait_for(lock, std::chrono::milliseconds(kWaitMs), [&] { return first->done; });
    }
    stream->stop();
    const std::lock_guard lock(first->mutex);
    if (first->failure) throw ShotError::failed(*first->failure);
    if (first->image.isNull()) throw ShotError::failed(tr("the screen gave no picture in time"));
    return first->image;
}

QImage ShotGrabber::settledPicture(const ScreenGrabber::Request& request) {
    QImage image = picture(request);
    for (int attempt = 0; attempt < kOneColourRetries && isOneColour(image); ++attempt) {
        QThread::msleep(kOneColourRetryMs);
        image = picture(request);
    }
    return image;
}

bool ShotGrabber::isOneColour(const QImage& image) {
    if (image.isNull()) return false;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const QRgb first = rgb.pixel(0, 0) & RGB_MASK;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            if ((line[x] & RGB_MASK) != first) return false;
    }
    return true;
}

ShotGrabber::DisplayImage ShotGrabber::grabDisplay(std::uint32_t displayID, Options options) {
    const std::optional<ScreenDisplay> found = display(displayID);
    if (!found) throw ShotError::noDisplay();
    ScreenGrabber::Request request;
    request.use = ScreenGrabber::Request::Use::still;
    request.kind = ScreenGrabber::Request::Kind::rectangle;
    request.rect = found->frame;
    request.outputSize = found->frame.size();
    request.hideDesktop = !options.showsDesktopIcons;
    return {found->id, found->frame, picture(request)};
}

std::vector<ShotGrabber::DisplayImage> ShotGrabber::grabAllDisplays(Options options) {
    const std::vector<ScreenDisplay> displays = screens_.displays();
    if (displays.empty()) throw ShotError::noDisplay();
    std::vector<DisplayImage> images;
    for (const ScreenDisplay& display : displays) images.push_back(grabDisplay(display.id, options));
    return images;
}

ShotGrab ShotGrabber::grabWindow(std::uint32_t windowID) {
    std::optional<ScreenWindow> found;
    for (const ScreenWindow& window : screens_.windows())
        if (window.id == windowID) found = window;
    if (!found || found->frame.isEmpty()) throw ShotError::windowGone();
    ScreenGrabber::Request request;
    request.use = ScreenGrabber::Request::Use::still;
    request.kind = ScreenGrabber::Request::Kind::window;
    request.windowID = windowID;
    request.outputSize = found->frame.size();
    QImage image;
    try {
        image = picture(request);
    } catch (const ShotError&) {
        // A window that closed while its picture was read is gone, not broken.
        bool listed = false;
        for (const ScreenWindow& window : screens_.windows()) listed = listed || window.id == windowID;
        if (!listed) throw ShotError::windowGone();
        throw;
    }
    ShotGrab grab;
    grab.image = image;
    grab.origin = found->frame.topLeft();
    grab.mode = ShotCaptureMode::window;
    if (!found->appName.isEmpty()) grab.appName = found->appName;
    if (!found->title.isEmpty()) grab.windowTitle = found->title;
    return grab;
}

ShotGrab ShotGrabber::grabArea(const QRect& rect, std::optional<std::uint32_t> displayID, Options options) {
    if (rect.width() <= 0 || rect.height() <= 0) throw ShotError::failed(tr("the area has no size"));
    if (!displayID) displayID = displayFor(rect);
    if (!displayID) throw ShotError::failed(tr("the area is off screen"));
    const std::optional<ScreenDisplay> found = display(*displayID);
    if (!found) throw ShotError::noDisplay();
    const QRect inside = rect.intersected(found->frame);
    if (inside.isEmpty()) throw ShotError::failed(tr("the area is off screen"));
    ScreenGrabber::Request request;
    request.use = ScreenGrabber::Request::Use::still;
    request.kind = ScreenGrabber::Request::Kind::rectangle;
    request.rect = inside;
    request.outputSize = inside.size();
    request.hideDesktop = !options.showsDesktopIcons;
    ShotGrab grab;
    grab.image = settledPicture(request);
    grab.origin = inside.topLeft();
    grab.mode = ShotCaptureMode::area;
    // The window under the area's centre names the shot; a window without a title gives an
    // empty one.
    if (const std::optional<ScreenWindow> window = windowAt(inside.center())) {
        if (!window->appName.isEmpty()) grab.appName = window->appName;
        grab.windowTitle = window->title;
    }
    return grab;
}

} // namespace vistrel
