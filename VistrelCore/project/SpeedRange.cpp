#include "VistrelCore/project/SpeedRange.h"

namespace vistrel {

SpeedRange::SpeedRange(TimeRange range, double speed)
    : range(range), speed(clampFinite(speed, kMinSpeed, kMaxSpeed)) {}

std::optional<SpeedRange> SpeedRange::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject object = value.toObject();
    const auto range = TimeRange::fromJson(object.value(u"range"));
    if (!range) return std::nullopt;
    SpeedRange speedRange;
    speedRange.range = *range;
    speedRange.speed = decodeClampedDouble(object, u"speed", 1, kMinSpeed, kMaxSpeed);
    speedRange.id = decodeIdOrNew(object, u"id");
    return speedRange;
}

QJsonObject SpeedRange::toJson() const {
    return {{QStringLiteral("id"), uuidText(id)},
            {QStringLiteral("range"), range.toJson()},
            {QStringLiteral("speed"), speed}};
}

} // namespace vistrel
