#include "VistrelCore/inputs/CursorShape.h"

#include "VistrelCore/support/TolerantDecoding.h"
#include "VistrelCore/support/WholeNumberDecoding.h"

namespace vistrel {

std::optional<int> decodeCursorShapeId(const QJsonObject& object, QStringView key) {
    const auto id = decodeRequiredWholeNumber(object, key, IntRange{-CursorShape::kIdLimit, CursorShape::kIdLimit});
    if (!id) return std::nullopt;
    return static_cast<int>(*id);
}

std::optional<CursorShape> CursorShape::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject object = value.toObject();
    const auto id = decodeCursorShapeId(object, u"id");
    auto imageFile = decodeOptionalString(object, u"imageFile");
    const auto hotspotX = decodeFiniteIfPresent(object, u"hotspotX");
    const auto hotspotY = decodeFiniteIfPresent(object, u"hotspotY");
    const auto width = decodeFiniteIfPresent(object, u"width");
    const auto height = decodeFiniteIfPresent(object, u"height");
    if (!id || !imageFile || !hotspotX || !hotspotY || !width || !height) return std::nullopt;
    return CursorShape{*id, std::move(*imageFile), *hotspotX, *hotspotY, *width, *height};
}

QJsonObject CursorShape::toJson() const {
    return {{QStringLiteral("height"), height},     {QStringLiteral("hotspotX"), hotspotX},
            {QStringLiteral("hotspotY"), hotspotY}, {QStringLiteral("id"), id},
            {QStringLiteral("imageFile"), imageFile}, {QStringLiteral("width"), width}};
}

} // namespace vistrel
