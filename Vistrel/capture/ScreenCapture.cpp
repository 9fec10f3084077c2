#include "Vistrel/capture/ScreenCapture.h"

#include "VistrelCore/support/DocumentTitle.h"

#include <algorithm>
#include <cmath>

namespace vistrel {

namespace {

const ScreenDisplay* findDisplay(const std::vector<ScreenDisplay>& displays, std::uint32_t id) {
    const auto found = std::find_if(displays.begin(), displays.end(), [&](const ScreenDisplay& d) { return d.id == id; });
    return found == displays.end() ? nullptr : &*found;
}

QString sizeText(const QSize& size) { return QStringLiteral("%1×%2").arg(size.width()).arg(size.height()); }

} // namespace

ScreenCapture::ScreenCapture(ScreenGrabber& grabber, RecordingWriter& writer, RecordingClock& clock,
                             CaptureDevices* systemAudio)
    : grabber_(grabber), writer_(writer), clock_(clock), systemAudio_(systemAudio) {}

ScreenCapture::~ScreenCapture() { stop(); }

QSize ScreenCapture::pixelSizeFor(const QSizeF& points, double scale) {
    double width = points.width() * scale;
    double height = points.height() * scale;
    if (!std::isfinite(width) || !std::isfinite(height) || width <= 0 || height <= 0) return {};
    if (width > kMaxPixelWidth) {
        height = kMaxPixelWidth / width * height;
        width = kMaxPixelWidth;
    }
    const auto even = [](double side) { return int(std::min(side, 1e6)) & ~1; };
    return {even(width), even(height)};
}

QString ScreenCapture::windowDescription(const QString& appName, const QString& title) {
    if (appName.isEmpty()) return title;
    if (title.isEmpty()) return appName;
    return appName + QStringLiteral(" — ") + title;
}

QSize ScreenCapture::configure(const CaptureOptions& options) {
    stream_.reset();
    audioStream_.reset();
    const CaptureTarget& target = options.target;
    ScreenGrabber::Request request;
    request.frameRate = CaptureOptions::usableFrameRate(options.frameRate);
    // X11 coordinates are pixels.
    const double scale = 1;
    QRect rect;
    QString description;
    std::optional<QString> document;
    switch (target.kind) {
    case CaptureTarget::Kind::device:
        throw ScreenCaptureError(ScreenCaptureError::Kind::noDisplay);
    case CaptureTarget::Kind::display:
    case CaptureTarget::Kind::area: {
        const std::vector<ScreenDisplay> displays = grabber_.displays();
        const ScreenDisplay* display = findDisplay(displays, target.displayID);
        if (!display)
            throw ScreenCaptureError(displays.empty() ? ScreenCaptureError::Kind::noDisplay
                                                      : ScreenCaptureError::Kind::displayGone);
        if (target.kind == CaptureTarget::Kind::display) {
            rect = display->frame;
            description = QStringLiteral("Display ") + sizeText(display->frame.size());
        } else {
            // Grabbing outside the display fails (BadMatch on X11): the area is clipped to it first.
            rect = target.rect.toAlignedRect().intersected(display->frame);
            if (rect.width() <= kMinAreaSide || rect.height() <= kMinAreaSide)
                throw UserFacingError(QStringLiteral("The area you picked is too small to record. Pick a larger area."));
            description = QStringLiteral("Area of ") + sizeText(display->frame.size()) + QStringLiteral(" display");
        }
        request.kind = ScreenGrabber::Request::Kind::rectangle;
        request.rect = rect;
        request.hideDesktop = options.hideDesktopIcons;
        request.hideNotifications = options.hideNotifications;
        request.excludedAppIDs = options.excludedBundleIDs;
        break;
    }
    case CaptureTarget::Kind::window: {
        const std::vector<ScreenWindow> windows = grabber_.windows();
        const auto found = std::find_if(windows.begin(), windows.end(),
                                        [&](const ScreenWindow& w) { return w.id == target.windowID; });
        if (found == windows.end()) throw ScreenCaptureError(ScreenCaptureError::Kind::windowGone);
        rect = found->frame;
        description = windowDescription(found->appName, found->title);
        document = vistrel::documentTitle(found->title, found->appName);
        request.kind = ScreenGrabber::Request::Kind::window;
        request.windowID = found->id;
        break;
    }
    }
    const QSize pixels = pixelSizeFor(rect.size(), scale).expandedTo(QSize(2, 2));
    request.outputSize = request.kind == ScreenGrabber::Request::Kind::window ? pixels : rect.size();
    std::unique_ptr<ScreenGrabStream> stream = grabber_.open(request);
    std::unique_ptr<CaptureStream> audio;
    if (options.systemAudio && systemAudio_)
        audio = systemAudio_->open(CaptureKind::microphone,
                                   {systemAudioDeviceID, QStringLiteral("System audio")});
    stream_ = std::move(stream);
    audioStream_ = std::move(audio);
    captureRect_ = rect;
    {
        const std::lock_guard lock(areasMutex_);
        areas_ = CaptureAreas(rect);
    }
    scale_ = scale;
    pixelSize_ = pixels;
    targetDescription_ = description;
    documentTitle_ = document;
    return pixels;
}

void ScreenCapture::start() {
    if (!stream_) return;
    ScreenGrabStream::Callbacks callbacks;
    callbacks.video = [this](const QImage& image, SampleTime time) { receiveFrame(image, time); };
    // A held picture is written like any other but counts for no grabbed frame: a take that
    // misses ticks still says it could not keep up.
    callbacks.held = [this](const QImage& image, SampleTime time) {
        const std::optional<SampleTime> recorded = clock_.retime(time);
        if (!recorded) return;
        writer_.appendVideo(image, *recorded);
        const std::lock_guard lock(unseenMutex_);
        // From the picture held, until the next one grabbed.
        if (lastGrabbed_ && (unseen_.empty() || unseen_.back().start != *lastGrabbed_))
            unseen_.push_back(TimeRange(*lastGrabbed_, recorded->seconds()));
        else if (!unseen_.empty())
            unseen_.back().end = std::max(unseen_.back().end, recorded->seconds());
    };
    callbacks.failed = [this](const QString& reason) { emit error(reason); };
    callbacks.moved = [this](QPoint topLeft, SampleTime time) { windowMoved(topLeft, time); };
    if (!stream_->start(std::move(callbacks)))
        throw UserFacingError(QStringLiteral("The screen recording couldn't start."));
    if (audioStream_) {
        CaptureStream::Callbacks sound;
        sound.audio = [this](AudioSample sample) { receiveAudio(std::move(sample)); };
        // The picture goes on without it; what was heard so far stays in the take.
        sound.disconnected = [this] { emit soundLost(tr("The system sound was lost during the recording.")); };
        sound.failed = [this](const QString& reason) {
            emit soundLost(tr("The system sound stopped during the recording: %1.")
                               .arg(reason.isEmpty() ? tr("unknown error") : reason));
        };
        audioStream_->start(std::move(sound));
    }
}

void ScreenCapture::stop() {
    // Also after the stream failed on its own: stopping waits for its thread.
    if (stream_) stream_->stop();
    if (audioStream_ && audioStream_->isRunning()) audioStream_->stop();
}

void ScreenCapture::receiveFrame(const QImage& image, SampleTime hostTime) {
    if (image.isNull() || !hostTime.isValid()) return;
    ++framesReceived_;
    const bool wasStarted = clock_.hasStarted();
    clock_.startIfNeeded(hostTime.seconds());
    if (!wasStarted && onFirstFrame) onFirstFrame();
    if (const std::optional<SampleTime> time = clock_.retime(hostTime)) {
        writer_.appendVideo(image, *time);
        const std::lock_guard lock(unseenMutex_);
        if (!unseen_.empty() && lastGrabbed_ && unseen_.back().start == *lastGrabbed_)
            unseen_.back().end = time->seconds();
        lastGrabbed_ = time->seconds();
    }
}

std::vector<TimeRange> ScreenCapture::unseen() const {
    const std::lock_guard lock(unseenMutex_);
    return unseen_;
}

CaptureAreas ScreenCapture::captureAreas() const {
    const std::lock_guard lock(areasMutex_);
    return areas_;
}

void ScreenCapture::windowMoved(QPoint topLeft, SampleTime hostTime) {
    // The window's content keeps its place at the picture's top left: the area keeps its size.
    const std::lock_guard lock(areasMutex_);
    areas_.moveTo(hostTime.seconds(), QRectF(topLeft, captureRect_.size()));
}

void ScreenCapture::receiveAudio(AudioSample sample) {
    ++audioBuffersReceived_;
    appendSound(clock_, writer_, std::move(sample));
}

} // namespace vistrel
