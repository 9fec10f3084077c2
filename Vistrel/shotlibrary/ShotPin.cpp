#include "Vistrel/shotlibrary/ShotPin.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

namespace vistrel {

double ShotPin::clampedOpacity(double value) {
    if (!std::isfinite(value)) return 1;
    return std::clamp(value, kMinOpacity, 1.0);
}

std::optional<ShotPin> ShotPin::fromJson(const QJsonValue& value) {
    const QJsonObject object = value.toObject();
    const QUuid id(object.value(QStringLiteral("shotID")).toString());
    const QJsonValue path = object.value(QStringLiteral("path"));
    if (id.isNull() || !path.isString()) return std::nullopt;
    ShotPin pin{id, path.toString(), std::nullopt, 1, false};
    // [[x, y], [width, height]]
    const QJsonArray frame = object.value(QStringLiteral("frame")).toArray();
    if (frame.size() == 2 && frame[0].toArray().size() == 2 && frame[1].toArray().size() == 2) {
        const QJsonArray origin = frame[0].toArray();
        const QJsonArray size = frame[1].toArray();
        if (origin[0].isDouble() && origin[1].isDouble() && size[0].isDouble() && size[1].isDouble())
            pin.frame = QRectF(origin[0].toDouble(), origin[1].toDouble(), size[0].toDouble(), size[1].toDouble());
    }
    const QJsonValue opacity = object.value(QStringLiteral("opacity"));
    if (opacity.isDouble()) pin.opacity = clampedOpacity(opacity.toDouble());
    const QJsonValue clickThrough = object.value(QStringLiteral("clickThrough"));
    if (clickThrough.isBool()) pin.clickThrough = clickThrough.toBool();
    return pin;
}

QJsonObject ShotPin::toJson() const {
    QJsonObject object{{QStringLiteral("shotID"), shotID.toString(QUuid::WithoutBraces).toUpper()},
                       {QStringLiteral("path"), path},
                       {QStringLiteral("opacity"), clampedOpacity(opacity)},
                       {QStringLiteral("clickThrough"), clickThrough}};
    if (frame)
        object.insert(QStringLiteral("frame"), QJsonArray{QJsonArray{frame->x(), frame->y()},
                                                          QJsonArray{frame->width(), frame->height()}});
    return object;
}

} // namespace vistrel
