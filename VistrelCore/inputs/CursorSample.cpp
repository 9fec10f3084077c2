#include "VistrelCore/inputs/CursorSample.h"

#include "VistrelCore/inputs/CursorShape.h"
#include "VistrelCore/support/TolerantDecoding.h"

namespace vistrel {

std::optional<CursorSample> CursorSample::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject object = value.toObject();
    const auto t = decodeFiniteIfPresent(object, u"t");
    const auto x = decodeFiniteIfPresent(object, u"x");
    const auto y = decodeFiniteIfPresent(object, u"y");
    const auto shape = decodeCursorShapeId(object, u"shape");
    if (!t || !x || !y || !shape) return std::nullopt;
    return CursorSample{*t, *x, *y, *shape};
}

QJsonObject CursorSample::toJson() const {
    return {{QStringLiteral("shape"), shape}, {QStringLiteral("t"), t}, {QStringLiteral("x"), x}, {QStringLiteral("y"), y}};
}

} // namespace vistrel
