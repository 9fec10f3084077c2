#include "VistrelCore/look/JoinPoint.h"

#include "VistrelCore/project/Easing.h"
#include "VistrelCore/project/TimeRange.h"

#include <cmath>

namespace vistrel {

double JoinPoint::fadeAmount(double t) const {
    if (transition == Transition::cut) return 0;
    const double distance = std::fabs(t - time);
    // Also rejects NaN.
    if (!(distance < kFadeHalfWidth)) return 0;
    return Easing::easeInOutCubic(1 - distance / kFadeHalfWidth);
}

std::optional<JoinPoint> JoinPoint::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject object = value.toObject();
    JoinPoint join(clampSeconds(decodeDouble(object, u"time", 0)),
                   decodeTolerantEnum(object, u"transition", Transition::cut, Transition::cut));
    join.id = decodeIdOrNew(object, u"id");
    return join;
}

QJsonObject JoinPoint::toJson() const {
    return {{QStringLiteral("id"), uuidText(id)},
            {QStringLiteral("time"), time},
            {QStringLiteral("transition"), encodeEnum(transition)}};
}

} // namespace vistrel
