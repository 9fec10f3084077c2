#include "VistrelCore/shots/ShotCrop.h"

#include "VistrelCore/shots/UnknownKeys.h"

#include <cmath>

namespace vistrel {

bool ShotCrop::isWhole() const {
    constexpr double e = 0.001;
    return std::abs(rect.x) < e && std::abs(rect.y) < e && std::abs(rect.width - 1) < e &&
           std::abs(rect.height - 1) < e;
}

std::optional<ShotCrop> ShotCrop::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject o = value.toObject();
    const std::optional<NRect> rect = NRect::fromJson(o.value(u"rect"));
    if (!rect) return std::nullopt;
    ShotCrop crop(*rect);
    crop.unknownKeys = UnknownKeys::collect(o, {u"rect"});
    return crop;
}

QJsonObject ShotCrop::toJson() const {
    QJsonObject o{{QStringLiteral("rect"), rect.toJson()}};
    UnknownKeys::writeBack(o, unknownKeys);
    return o;
}

} // namespace vistrel
