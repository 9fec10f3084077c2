#include "VistrelCore/look/AngleSettings.h"

namespace vistrel {

std::optional<AngleSettings> AngleSettings::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject object = value.toObject();
    AngleSettings settings;
    settings.angle = ZoomAngle::fromJson(object.value(u"angle"));
    settings.scope = decodeTolerantEnum(object, u"scope", AngleScope::allZooms, AngleScope::allZooms);
    settings.vary = decodeBool(object, u"vary", false);
    return settings;
}

QJsonObject AngleSettings::toJson() const {
    QJsonObject object;
    if (angle) object.insert(QStringLiteral("angle"), angle->toJson());
    if (scope != AngleScope::allZooms) object.insert(QStringLiteral("scope"), encodeEnum(scope));
    if (vary) object.insert(QStringLiteral("vary"), true);
    return object;
}

} // namespace vistrel
