#include "VistrelCore/look/KeyOverlayStyle.h"

#include "VistrelCore/look/BrandKit.h"
#include "VistrelCore/project/RGBAColor.h"

#include <QCoreApplication>
namespace vistrel {

QString KeyOverlayStyle::displayName(Theme theme) {
    switch (theme) {
    case Theme::dark:
        return QCoreApplication::translate("KeyOverlayStyle", "Dark");
    case Theme::light:
        return QCoreApplication::translate("KeyOverlayStyle", "Light");
    case Theme::brand:
        return QCoreApplication::translate("KeyOverlayStyle", "Brand");
    }
    return {};
}

QString KeyOverlayStyle::displayName(Position position) {
    switch (position) {
    case Position::bottom:
        return QCoreApplication::translate("KeyOverlayStyle", "Bottom");
    case Position::top:
        return QCoreApplication::translate("KeyOverlayStyle", "Top");
    case Position::center:
        return QCoreApplication::translate("KeyOverlayStyle", "Centre");
    }
    return {};
}

RGBAColor KeyOverlayStyle::brandBadgeColor(const BrandKit& brand) {
    return brand.primaryColor().value_or(RGBAColor::violet());
}

std::optional<KeyOverlayStyle> KeyOverlayStyle::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject object = value.toObject();
    const KeyOverlayStyle defaults;
    KeyOverlayStyle style;
    style.theme = decodeTolerantEnum(object, u"theme", defaults.theme, Theme::dark);
    style.position = decodeTolerantEnum(object, u"position", defaults.position, Position::bottom);
    style.size = decodeClampedDouble(object, u"size", defaults.size, 0.015, 0.15);
    return style;
}

QJsonObject KeyOverlayStyle::toJson() const {
    return {{QStringLiteral("theme"), encodeEnum(theme)},
            {QStringLiteral("position"), encodeEnum(position)},
            {QStringLiteral("size"), size}};
}

} // namespace vistrel
