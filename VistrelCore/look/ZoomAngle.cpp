#include "VistrelCore/look/ZoomAngle.h"

#include <QCoreApplication>
#include <cmath>

namespace vistrel {

QString AngleMotions::title(AngleMotion motion) {
    switch (motion) {
    case AngleMotion::settle:
        return QCoreApplication::translate("AngleMotions", "Settle");
    case AngleMotion::hold:
        return QCoreApplication::translate("AngleMotions", "Hold");
    case AngleMotion::float_:
        return QCoreApplication::translate("AngleMotions", "Float");
    }
    return {};
}

ZoomAngle::ZoomAngle(AnglePosition position, double depth, AngleMotion motion, bool leanIntoClick)
    : position(position), depth(std::isfinite(depth) ? clampFinite(depth, 0, 1) : kDefaultDepth),
      motion(motion), leanIntoClick(leanIntoClick) {}

std::optional<ZoomAngle> ZoomAngle::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject object = value.toObject();
    return ZoomAngle(decodeTolerantEnum(object, u"position", AnglePosition::flat, AnglePosition::flat),
                     decodeDouble(object, u"depth", kDefaultDepth),
                     decodeTolerantEnum(object, u"motion", AngleMotion::settle, AngleMotion::settle),
                     decodeBool(object, u"leanIntoClick", true));
}

QJsonObject ZoomAngle::toJson() const {
    QJsonObject object{{QStringLiteral("position"), encodeEnum(position)}};
    if (depth != kDefaultDepth) object.insert(QStringLiteral("depth"), depth);
    if (motion != AngleMotion::settle) object.insert(QStringLiteral("motion"), encodeEnum(motion));
    if (!leanIntoClick) object.insert(QStringLiteral("leanIntoClick"), false);
    return object;
}

} // namespace vistrel
