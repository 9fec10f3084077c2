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
    // A log holds hundreds of thousands of samples. Copying an object that already has every key
    // lets Qt allocate each sample once at its final size instead of growing it key by key,
    // which made writing a long log several times slower.
    static const QJsonObject kAllKeys{
        {QStringLiteral("shape"), 0}, {QStringLiteral("t"), 0}, {QStringLiteral("x"), 0}, {QStringLiteral("y"), 0}};
    QJsonObject object = kAllKeys;
    object.insert(QLatin1StringView("shape"), shape);
    object.insert(QLatin1StringView("t"), t);
    object.insert(QLatin1StringView("x"), x);
    object.insert(QLatin1StringView("y"), y);
    return object;
}

} // namespace vistrel
