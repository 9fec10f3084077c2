#include "Render/export/ExportCanvas.h"

#include "VistrelCore/project/Project.h"

#include <algorithm>
#include <cmath>

namespace vistrel::ExportCanvas {
namespace {

constexpr double kWidescreen = 16.0 / 9;

double zeroUnlessUsable(double length) {
    return std::isfinite(length) && length > 0 ? length : 0;
}

} // namespace

double evenPixels(double length) {
    if (!std::isfinite(length)) return 2;
    double rounded = std::round(std::min(length, 1'000'000.0));
    if (rounded <= 0) return 2;
    if (std::fmod(rounded, 2) != 0) rounded -= 1;
    return std::max(rounded, 2.0);
}

double sourceAspect(const Project& project) {
    const CaptureInfo& capture = project.capture;
    const NRect& crop = project.look().crop;
    const double aspect = static_cast<double>(capture.pixelWidth) /
                          std::max(static_cast<double>(capture.pixelHeight), 1.0) * crop.width /
                          std::max(crop.height, 0.01);
    return std::isfinite(aspect) && aspect > 0.05 && aspect < 20 ? aspect : kWidescreen;
}

QSizeF canvasSize(const Project& project, double shortSide) {
    const double side = clampFinite(shortSide, 16, 8640);
    const AspectRatio format = project.look().aspect;
    double aspect =
        format == AspectRatio::source ? sourceAspect(project) : AspectRatios::ratio(format).value_or(0);
    if (!std::isnormal(aspect) || aspect < 0) aspect = kWidescreen;
    if (aspect < 1) return {evenPixels(side), evenPixels(side / aspect)};
    return {evenPixels(aspect * side), evenPixels(side)};
}

QSizeF croppedSourceSize(const Project& project) {
    const CaptureInfo& capture = project.capture;
    const NRect& crop = project.look().crop;
    return {zeroUnlessUsable(static_cast<double>(capture.pixelWidth) * crop.width),
            zeroUnlessUsable(static_cast<double>(capture.pixelHeight) * crop.height)};
}

} // namespace vistrel::ExportCanvas
