#include "VistrelCore/project/NRect.h"
#include "VistrelCore/project/NPoint.h"

#include "VistrelCore/support/TolerantDecoding.h"

#include <cmath>

namespace vistrel {
namespace {

// 0 or less gives 0, above 1 gives 1; NaN stays NaN.
double unitLimited(double value) {
    if (value <= 0) return 0;
    if (value > 1) return 1;
    return value;
}

double readSize(const QJsonObject& object, QStringView key) {
    const double size = decodeDouble(object, key, 0);
    if (size <= 0) return 0;
    return size > 1000 ? 1000 : size;
}

} // namespace

NRect NRect::clampedToUnit() const {
    const double cx = unitLimited(x);
    const double cy = unitLimited(y);
    return {cx, cy, 1 - cx < width ? 1 - cx : width, 1 - cy < height ? 1 - cy : height};
}

NRect NRect::clampedCrop() const {
    auto cropSize = [](double size) {
        const double finite = std::isfinite(size) ? size : 1;
        return finite < 0.05 ? 0.05 : (finite > 1 ? 1 : finite);
    };
    auto cropOrigin = [](double origin, double size) {
        double value = std::isfinite(origin) ? origin : 0;
        if (value <= 0) value = 0;
        if (1 - size < value) value = 1 - size;
        return value;
    };
    const double w = cropSize(width);
    const double h = cropSize(height);
    return {cropOrigin(x, w), cropOrigin(y, h), w, h};
}

std::optional<NRect> NRect::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject object = value.toObject();
    // Origins as far out as a point's (NPoint::kFarthest), sizes up to 1000 frames.
    return NRect{decodeClampedDouble(object, u"x", 0, -NPoint::kFarthest, NPoint::kFarthest),
                 decodeClampedDouble(object, u"y", 0, -NPoint::kFarthest, NPoint::kFarthest),
                 readSize(object, u"width"), readSize(object, u"height")};
}

QJsonObject NRect::toJson() const {
    return {{QStringLiteral("x"), x},
            {QStringLiteral("y"), y},
            {QStringLiteral("width"), width},
            {QStringLiteral("height"), height}};
}

} // namespace vistrel
