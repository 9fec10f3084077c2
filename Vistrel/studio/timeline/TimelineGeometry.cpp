#include "Vistrel/studio/timeline/TimelineGeometry.h"

#include <algorithm>
#include <cmath>

namespace vistrel {

double TimelineGeometry::usableDuration(double seconds) {
    return std::isfinite(seconds) && seconds > 0 ? seconds : 0;
}

TimelineGeometry TimelineGeometry::make(double duration, double pixelsPerSecond, double visibleWidth,
                                        double scrollStep) {
    TimelineGeometry geometry;
    geometry.duration = usableDuration(duration);
    geometry.pixelsPerSecond = pixelsPerSecond;
    geometry.trackWidth = std::max({200.0, visibleWidth, geometry.duration * pixelsPerSecond + 40});
    const double visible = std::max(kScrollStep, visibleWidth);
    geometry.window.lower = std::max(0.0, scrollStep - visible);
    geometry.window.upper =
        std::max(geometry.window.lower, std::min(geometry.trackWidth, scrollStep + 2 * visible + kScrollStep));
    return geometry;
}

double TimelineGeometry::scrollStepFor(double offset) {
    if (!std::isfinite(offset) || offset <= 0) return 0;
    return std::floor(offset / kScrollStep) * kScrollStep;
}

double TimelineGeometry::fittedZoom(double duration, double visibleWidth, double current) {
    if (usableDuration(duration) <= 0) return current;
    const double fit = (visibleWidth - 50) / duration;
    if (!std::isfinite(fit) || fit <= 0) return kMinZoom;
    return std::min(kMaxZoom, fit);
}

double TimelineGeometry::lowestZoom(double duration, double visibleWidth) {
    return std::min(kMinZoom, fittedZoom(duration, visibleWidth, kMinZoom));
}

double TimelineGeometry::timeAt(double x) const {
    const double t = x / pixelsPerSecond;
    if (!std::isfinite(t)) return 0;
    return std::clamp(t, 0.0, duration);
}

double TimelineGeometry::contentWidth() const {
    return std::min(trackWidth, pixelsPerSecond * duration);
}

} // namespace vistrel
