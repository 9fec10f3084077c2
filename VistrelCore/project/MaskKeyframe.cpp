#include "VistrelCore/project/MaskKeyframe.h"

#include "VistrelCore/project/TimeRange.h"
#include "VistrelCore/support/TolerantDecoding.h"

namespace vistrel {

std::optional<MaskKeyframe> MaskKeyframe::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject object = value.toObject();
    const double t = clampSeconds(decodeDouble(object, u"t", 0));
    const auto rect = NRect::fromJson(object.value(u"rect"));
    if (!rect) return std::nullopt;
    return MaskKeyframe{t, *rect};
}

QJsonObject MaskKeyframe::toJson() const {
    return {{QStringLiteral("t"), t}, {QStringLiteral("rect"), rect.toJson()}};
}

} // namespace vistrel
