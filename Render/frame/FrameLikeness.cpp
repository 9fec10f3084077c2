#include "Render/frame/FrameLikeness.h"

#include <algorithm>
#include <cmath>

namespace vistrel {
namespace {

constexpr double kCameraPixels = 1.0 / 50;
constexpr double kPointerPixels = 1.0 / 5;

// The camera at its scale: the screen's normalised coordinates span at most the canvas's longer
// side times the scale.
bool camerasAlike(const CameraState& one, const CameraState& other, double pixelsPerUnit) {
    const double scale = std::max(one.scale, other.scale);
    if (!(scale > 0)) return one == other;
    const double tolerance = kCameraPixels / (pixelsPerUnit * scale);
    // A change of scale moves the picture's edges by half the canvas times its relative change.
    return std::abs(one.scale - other.scale) / scale * pixelsPerUnit / 2 <= kCameraPixels &&
           one.center.distance(other.center) <= tolerance;
}

bool pointsAlike(const std::optional<NPoint>& one, const std::optional<NPoint>& other, double tolerance) {
    if (!one || !other) return one == other;
    return one->distance(*other) <= tolerance;
}

} // namespace

bool drawsAlikeToTheEye(const FrameDescription& one, const FrameDescription& other, QSize canvas) {
    if (one == other) return true;
    const double pixelsPerUnit = std::max(canvas.width(), canvas.height());
    if (pixelsPerUnit <= 0) return false;
    const bool rest = one.layout == other.layout && one.cursor.opacity == other.cursor.opacity &&
                      one.cursor.press == other.cursor.press && one.cursor.shapeID == other.cursor.shapeID &&
                      one.caption == other.caption && one.key == other.key && one.logoAlpha == other.logoAlpha;
    const double pointer =
        kPointerPixels / (pixelsPerUnit * std::max({one.camera.scale, other.camera.scale, 1.0}));
    return rest && camerasAlike(one.camera, other.camera, pixelsPerUnit) &&
           camerasAlike(one.cameraBefore, other.cameraBefore, pixelsPerUnit) &&
           pointsAlike(one.cursor.position, other.cursor.position, pointer) &&
           pointsAlike(one.cursor.before, other.cursor.before, pointer);
}

} // namespace vistrel
