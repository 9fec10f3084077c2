#include "VistrelCore/project/NPoint.h"

#include "VistrelCore/support/TolerantDecoding.h"

namespace vistrel {

std::optional<NPoint> NPoint::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject object = value.toObject();
    return NPoint{decodeClampedDouble(object, u"x", 0, -kFarthest, kFarthest),
                  decodeClampedDouble(object, u"y", 0, -kFarthest, kFarthest)};
}

QJsonObject NPoint::toJson() const { return {{QStringLiteral("x"), x}, {QStringLiteral("y"), y}}; }

} // namespace vistrel
