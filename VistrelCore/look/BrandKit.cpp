#include "VistrelCore/look/BrandKit.h"

#include "VistrelCore/support/TolerantDecoding.h"

namespace vistrel {

std::optional<RGBAColor> BrandKit::primaryColor() const {
    if (colors.empty()) return std::nullopt;
    return colors[0];
}

std::optional<RGBAColor> BrandKit::secondaryColor() const {
    if (colors.size() < 2) return std::nullopt;
    return colors[1];
}

std::optional<BrandKit> BrandKit::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject object = value.toObject();
    const BrandKit defaults;
    BrandKit kit;
    kit.logo = decodeOptionalString(object, u"logo");
    if (kit.logo && kit.logo->isEmpty()) kit.logo.reset();
    kit.logoAnchor =
        decodeTolerantEnum(object, u"logoAnchor", defaults.logoAnchor, CameraStyle::Anchor::bottomRight);
    kit.logoSize = decodeClampedDouble(object, u"logoSize", defaults.logoSize, 0.02, 0.8);
    kit.logoOpacity = decodeClampedDouble(object, u"logoOpacity", defaults.logoOpacity, 0, 1);
    kit.logoMargin = decodeClampedDouble(object, u"logoMargin", defaults.logoMargin, 0, 0.3);
    kit.logoFade = decodeBool(object, u"logoFade", defaults.logoFade);
    kit.colors = decodeElements<RGBAColor>(object, u"colors");
    if (kit.colors.size() > kMaxColors) kit.colors.resize(kMaxColors);
    return kit;
}

QJsonObject BrandKit::toJson() const {
    QJsonObject object{
        {QStringLiteral("logoAnchor"), encodeEnum(logoAnchor)},
        {QStringLiteral("logoSize"), logoSize},
        {QStringLiteral("logoOpacity"), logoOpacity},
        {QStringLiteral("logoMargin"), logoMargin},
        {QStringLiteral("logoFade"), logoFade},
        {QStringLiteral("colors"), encodeElements(colors)},
    };
    if (logo) object.insert(QStringLiteral("logo"), *logo);
    return object;
}

size_t qHash(const BrandKit& k, size_t seed) {
    seed = qHashMulti(seed, k.logo.has_value(), k.logo.value_or(QString()), static_cast<int>(k.logoAnchor),
                      k.logoSize + 0.0, k.logoOpacity + 0.0, k.logoMargin + 0.0, k.logoFade);
    return qHashRange(k.colors.begin(), k.colors.end(), seed);
}

} // namespace vistrel
