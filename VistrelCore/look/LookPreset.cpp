#include "VistrelCore/look/LookPreset.h"

namespace vistrel {

std::optional<LookPreset> LookPreset::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject object = value.toObject();
    const auto id = decodeOptionalId(object, u"id");
    const auto name = decodeOptionalString(object, u"name");
    const auto look = Look::fromJson(object.value(u"look"));
    const auto autoZoom = AutoZoomConfig::fromJson(object.value(u"autoZoom"));
    const QJsonValue isDefault = object.value(u"isDefault");
    if (!id || !name || !look || !autoZoom || !isDefault.isBool()) return std::nullopt;
    LookPreset preset(*name, *look, *autoZoom, isDefault.toBool());
    preset.id = *id;
    return preset;
}

QJsonObject LookPreset::toJson() const {
    return {
        {QStringLiteral("id"), uuidText(id)},
        {QStringLiteral("name"), name},
        {QStringLiteral("look"), look.toJson()},
        {QStringLiteral("autoZoom"), autoZoom.toJson()},
        {QStringLiteral("isDefault"), isDefault},
    };
}

} // namespace vistrel
