#include "VistrelCore/project/NPoint.h"

#include "VistrelCore/support/TolerantDecoding.h"

namespace vistrel {

std::optional<NPoint> NPoint::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject object = value.toObject();
    return NPoint{decodeDouble(object, u"x", 0), decodeDouble(object, u"y", 0)};
}

QJsonObject NPoint::toJson() const { return {{QStringLiteral("x"), x}, {QStringLiteral("y"), y}}; }

} // namespace vistrel
