#include "VistrelCore/look/Look.h"

#include "VistrelCore/look/OutputVersion.h"

#include "VistrelCore/support/TolerantDecoding.h"

namespace vistrel {

void Look::apply(const OutputVersion& version) {
    aspect = version.aspect;
    crop = version.crop;
    padding = version.padding;
    edgeToEdge = version.edgeToEdge;
    camera.apply(version.camera);
}

std::optional<Look> Look::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject object = value.toObject();
    const Look defaults;
    Look look;
    look.background = Background::fromJson(object.value(u"background")).value_or(defaults.background);
    look.padding = decodeClampedDouble(object, u"padding", defaults.padding, 0, 0.45);
    look.cornerRadius = decodeClampedDouble(object, u"cornerRadius", defaults.cornerRadius, 0, 0.5);
    look.shadowOpacity = decodeClampedDouble(object, u"shadowOpacity", defaults.shadowOpacity, 0, 1);
    look.shadowRadius = decodeClampedDouble(object, u"shadowRadius", defaults.shadowRadius, 0, 0.5);
    look.crop = NRect::fromJson(object.value(u"crop")).value_or(defaults.crop).clampedCrop();
    look.aspect = decodeTolerantEnum(object, u"aspect", defaults.aspect, AspectRatio::r16x9);
    look.cursor = CursorStyle::fromJson(object.value(u"cursor")).value_or(defaults.cursor);
    look.camera = CameraStyle::fromJson(object.value(u"camera")).value_or(defaults.camera);
    look.showShortcuts = decodeBool(object, u"showShortcuts", defaults.showShortcuts);
    look.motionBlur = decodeBool(object, u"motionBlur", defaults.motionBlur);
    look.shadowStyle = decodeTolerantEnum(object, u"shadowStyle", defaults.shadowStyle, ShadowStyle::soft);
    look.deviceFrame = decodeTolerantEnum(object, u"deviceFrame", defaults.deviceFrame, DeviceFrame::none);
    look.edgeToEdge = decodeBool(object, u"edgeToEdge", defaults.edgeToEdge);
    look.keys = KeyOverlayStyle::fromJson(object.value(u"keys")).value_or(defaults.keys);
    look.brand = BrandKit::fromJson(object.value(u"brand")).value_or(defaults.brand);
    look.angles = AngleSettings::fromJson(object.value(u"angles")).value_or(defaults.angles);
    return look;
}

QJsonObject Look::toJson() const {
    const Look defaults;
    QJsonObject object{
        {QStringLiteral("background"), background.toJson()}, {QStringLiteral("padding"), padding},
        {QStringLiteral("cornerRadius"), cornerRadius},      {QStringLiteral("shadowOpacity"), shadowOpacity},
        {QStringLiteral("shadowRadius"), shadowRadius},      {QStringLiteral("crop"), crop.toJson()},
        {QStringLiteral("aspect"), encodeEnum(aspect)},      {QStringLiteral("cursor"), cursor.toJson()},
        {QStringLiteral("camera"), camera.toJson()},         {QStringLiteral("showShortcuts"), showShortcuts},
        {QStringLiteral("motionBlur"), motionBlur},
    };
    if (shadowStyle != defaults.shadowStyle)
        object.insert(QStringLiteral("shadowStyle"), encodeEnum(shadowStyle));
    if (deviceFrame != defaults.deviceFrame)
        object.insert(QStringLiteral("deviceFrame"), encodeEnum(deviceFrame));
    if (edgeToEdge) object.insert(QStringLiteral("edgeToEdge"), true);
    if (keys != defaults.keys) object.insert(QStringLiteral("keys"), keys.toJson());
    if (brand != defaults.brand) object.insert(QStringLiteral("brand"), brand.toJson());
    if (!angles.isDefault()) object.insert(QStringLiteral("angles"), angles.toJson());
    return object;
}

size_t qHash(const Look& l, size_t seed) {
    seed = qHashMulti(seed, l.background, l.padding + 0.0, l.cornerRadius + 0.0, l.shadowOpacity + 0.0,
                      l.shadowRadius + 0.0, l.crop, static_cast<int>(l.aspect), l.cursor, l.camera);
    return qHashMulti(seed, l.showShortcuts, l.motionBlur, static_cast<int>(l.shadowStyle),
                      static_cast<int>(l.deviceFrame), l.edgeToEdge, l.keys, l.brand, l.angles);
}

} // namespace vistrel
