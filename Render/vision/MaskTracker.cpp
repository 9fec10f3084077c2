#include "Render/vision/MaskTracker.h"
#include "VistrelCore/lazy/LibraryCheck.h"

#include "Render/media/MediaError.h"
#include "Render/media/VideoDecoder.h"
#include "VistrelCore/support/CancellationError.h"
#include "VistrelCore/support/VistrelError.h"

#include <QDir>

#include <algorithm>
#include <cmath>

namespace vistrel::MaskTracker {
namespace {

// A rectangle of `size` centred on `centre`, moved and cut to stay inside the frame.
NRect centred(QPointF centre, double width, double height) {
    NRect r;
    r.x = std::clamp(centre.x() - width / 2, 0.0, 1.0);
    r.y = std::clamp(centre.y() - height / 2, 0.0, 1.0);
    r.width = std::min(width, 1 - r.x);
    r.height = std::min(height, 1 - r.y);
    return r;
}

QRectF fitted(const QRectF& box) {
    const double x = std::clamp(box.x(), 0.0, 1.0), y = std::clamp(box.y(), 0.0, 1.0);
    return {x, y, std::min(box.width(), 1 - x), std::min(box.height(), 1 - y)};
}

} // namespace

Failure Failure::lostTarget() {
    return Failure(QStringLiteral(
        "Tracking lost the area almost immediately. Try a larger box around something with clear detail."));
}

std::vector<MaskKeyframe> track(const PrivacyMask& mask, double start, double end, const FrameReader& frames,
                                ObjectTracker& tracker, double rate, const Progress& progress, const Cancelled& cancelled) {
    const double length = end - start;
    if (!(length > 0.1)) return {};
    const double interval = 1 / (std::isfinite(rate) && rate > 0 ? rate : 15);
    const NRect& r = mask.rect;
    std::vector<MaskKeyframe> keyframes{{start, r}};
    bool started = false;
    double next = start;
    for (double t = start; t <= end; t += interval) {
        if (cancelled && cancelled()) throw CancellationError();
        const std::optional<Frame> frame = frames(t);
        if (!frame) break;
        if (frame->time < next - 1e-9 || frame->image.isNull()) continue;
        if (!started) {
            // The first frame shows the content the user boxed: the tracker learns it there.
            if (!tracker.start(frame->image, QRectF(r.x, r.y, r.width, r.height))) throw Failure::lostTarget();
            started = true;
            next = frame->time + interval;
            continue;
        }
        const std::optional<ObjectTracker::Observation> seen = tracker.update(frame->image);
        if (!seen) break;
        if (seen->confidence < kMinConfidence) {
            if (keyframes.size() > 2) break;
            throw Failure::lostTarget();
        }
        const QPointF centre = fitted(seen->box).center();
        keyframes.push_back({frame->time, centred(centre, r.width, r.height)});
        if (progress) progress(std::min((frame->time - start) / length, 1.0));
        next = frame->time + interval;
    }
    if (progress) progress(1);
    return keyframes;
}

std::vector<MaskKeyframe> track(const PrivacyMask& mask, const Project& project, const QString& packageFolder,
                                double rate, const Progress& progress, const Cancelled& cancelled) {
    const double start = std::max(0.0, mask.range.start);
    const double end = std::max(start, std::min(mask.range.end, project.sourceDuration));
    if (end - start <= 0.1) return {};
    std::unique_ptr<VideoDecoder> decoder;
    try {
        decoder = std::make_unique<VideoDecoder>(QDir(packageFolder).filePath(project.media.screen));
    } catch (const MediaError&) {
        throw VistrelError::missingMedia(QStringLiteral("screen video"));
    }
    const std::unique_ptr<ObjectTracker> tracker = ObjectTracker::make();
    if (!tracker)
        throw Failure(QString::fromStdString(
            libraryUnavailableMessage(LibraryUse::imageAnalysis).value_or("Tracking isn't available on this computer.")));
    const FrameReader frames = [&](double seconds) -> std::optional<Frame> {
        const std::optional<MediaTime> time = MediaTime::fromSeconds(seconds);
        if (!time) return std::nullopt;
        const auto frame = decoder->frameAt(*time);
        if (!frame) return std::nullopt;
        return Frame{frame->time().seconds(), frame->image()};
    };
    return track(mask, start, end, frames, *tracker, rate, progress, cancelled);
}

} // namespace vistrel::MaskTracker
