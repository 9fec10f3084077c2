#include "VistrelCore/look/CursorStyle.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace vistrel {

QString CursorStyle::displayName(ClickEffect effect) {
    switch (effect) {
    case ClickEffect::none:
        return QStringLiteral("None");
    case ClickEffect::ripple:
        return QStringLiteral("Ripple");
    case ClickEffect::highlight:
        return QStringLiteral("Highlight");
    case ClickEffect::pulse:
        return QStringLiteral("Pulse");
    case ClickEffect::ring:
        return QStringLiteral("Ring");
    case ClickEffect::press:
        return QStringLiteral("Press");
    case ClickEffect::spark:
        return QStringLiteral("Vistrel spark");
    }
    return {};
}

QString CursorStyle::displayName(Response response) {
    switch (response) {
    case Response::responsive:
        return QCoreApplication::translate("CursorStyle", "Responsive");
    case Response::balanced:
        return QCoreApplication::translate("CursorStyle", "Balanced");
    case Response::steady:
        return QCoreApplication::translate("CursorStyle", "Steady");
    }
    return {};
}

double CursorStyle::responseSmoothing(Response response) {
    switch (response) {
    case Response::responsive:
        return 0.3;
    case Response::balanced:
        return 0.6;
    case Response::steady:
        return 0.85;
    }
    return 0.6;
}

CursorStyle::Response CursorStyle::response(double smoothingValue) {
    const double toResponsive = std::fabs(smoothingValue - 0.3);
    const double toBalanced = std::fabs(smoothingValue - 0.6);
    const double toSteady = std::fabs(smoothingValue - 0.85);
    // Comparisons with NaN are false, so a NaN smoothing stays `responsive`.
    Response nearest = toResponsive > toBalanced ? Response::balanced : Response::responsive;
    if (std::min(toResponsive, toBalanced) > toSteady) nearest = Response::steady;
    return nearest;
}

std::optional<CursorStyle> CursorStyle::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject object = value.toObject();
    const CursorStyle defaults;
    CursorStyle style;
    style.visible = decodeBool(object, u"visible", defaults.visible);
    style.size = decodeClampedDouble(object, u"size", defaults.size, 0.1, 10);
    style.smoothing = decodeClampedDouble(object, u"smoothing", defaults.smoothing, 0, 1);
    style.hideWhenIdle = decodeBool(object, u"hideWhenIdle", defaults.hideWhenIdle);
    style.idleDelay = decodeClampedDouble(object, u"idleDelay", defaults.idleDelay, 0, 3600);
    style.clickEffect = decodeTolerantEnum(object, u"clickEffect", defaults.clickEffect, ClickEffect::ripple);
    style.clickSound = decodeBool(object, u"clickSound", defaults.clickSound);
    style.theme = decodeTolerantEnum(object, u"theme", defaults.theme, CursorTheme::system);
    const QJsonValue motionBlur = object.value(u"motionBlur");
    if (motionBlur.isBool()) style.motionBlur = motionBlur.toBool();
    return style;
}

QJsonObject CursorStyle::toJson() const {
    QJsonObject object{
        {QStringLiteral("visible"), visible},       {QStringLiteral("size"), size},
        {QStringLiteral("smoothing"), smoothing},   {QStringLiteral("hideWhenIdle"), hideWhenIdle},
        {QStringLiteral("idleDelay"), idleDelay},   {QStringLiteral("clickEffect"), encodeEnum(clickEffect)},
        {QStringLiteral("clickSound"), clickSound},
    };
    if (theme != CursorTheme::system) object.insert(QStringLiteral("theme"), encodeEnum(theme));
    if (motionBlur) object.insert(QStringLiteral("motionBlur"), *motionBlur);
    return object;
}

size_t qHash(const CursorStyle& s, size_t seed) {
    return qHashMulti(seed, s.visible, s.size + 0.0, s.smoothing + 0.0, s.hideWhenIdle, s.idleDelay + 0.0,
                      static_cast<int>(s.clickEffect), s.clickSound, static_cast<int>(s.theme),
                      s.motionBlur.has_value(), s.motionBlur.value_or(false));
}

} // namespace vistrel
