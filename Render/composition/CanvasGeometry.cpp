#include "Render/composition/CanvasGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vistrel::CanvasGeometry {

namespace {

constexpr double kMaxLength = 1'000'000;
constexpr double kMinShortSide = 16;
constexpr double kMaxShortSide = 8640;

double aspectOf(const Project& project) {
    switch (project.look().aspect) {
    case AspectRatio::r16x9:
        return 16.0 / 9.0;
    case AspectRatio::r9x16:
        return 9.0 / 16.0;
    case AspectRatio::r1x1:
        return 1;
    case AspectRatio::r4x5:
        return 0.8;
    case AspectRatio::r4x3:
        return 4.0 / 3.0;
    case AspectRatio::source:
        return double(project.capture.pixelWidth) / double(project.capture.pixelHeight);
    }
    return 16.0 / 9.0;
}

} // namespace

int evenPixels(double length) {
    if (!std::isfinite(length)) return 2;
    const auto rounded = std::int64_t(std::round(std::min(length, kMaxLength)));
    return int(std::max<std::int64_t>(rounded - (rounded % 2 != 0 ? 1 : 0), 2));
}

QSize canvasSize(const Project& project, double shortSide) {
    const double side =
        std::isnan(shortSide) ? kMinShortSide : std::clamp(shortSide, kMinShortSide, kMaxShortSide);
    double aspect = aspectOf(project);
    if (!std::isfinite(aspect) || aspect <= 0) aspect = 16.0 / 9.0;
    if (aspect < 1) return {evenPixels(side), evenPixels(side / aspect)};
    return {evenPixels(aspect * side), evenPixels(side)};
}

} // namespace vistrel::CanvasGeometry
