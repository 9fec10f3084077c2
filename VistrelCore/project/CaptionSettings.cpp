#include "VistrelCore/project/CaptionSettings.h"

namespace vistrel {

namespace {

RGBAColor decodeColor(const QJsonObject& object, QStringView key, const RGBAColor& fallback) {
    return RGBAColor::fromJson(object.value(key)).value_or(fallback);
}

} // namespace

std::optional<CaptionSettings> CaptionSettings::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject object = value.toObject();
    const CaptionSettings defaults;
    CaptionSettings settings;
    settings.burnIn = decodeBool(object, u"burnIn", defaults.burnIn);
    settings.style = decodeTolerantEnum(object.value(u"style"), defaults.style);
    settings.position = decodeTolerantEnum(object.value(u"position"), defaults.position);
    settings.fontSize = decodeClampedDouble(object, u"fontSize", defaults.fontSize, 0.005, 0.3);
    settings.maxWordsPerLine =
        static_cast<int>(decodeTolerantInt(object, u"maxWordsPerLine", defaults.maxWordsPerLine, IntRange{1, 100}));
    settings.maxLineDuration = decodeClampedDouble(object, u"maxLineDuration", defaults.maxLineDuration, 0.2, 60);
    settings.textColor = decodeColor(object, u"textColor", defaults.textColor);
    settings.highlightColor = decodeColor(object, u"highlightColor", defaults.highlightColor);
    settings.displayLanguage = decodeOptionalString(object, u"displayLanguage");
    settings.font = decodeTolerantEnum(object.value(u"font"), defaults.font);
    return settings;
}

QJsonObject CaptionSettings::toJson() const {
    QJsonObject object{
        {QStringLiteral("burnIn"), burnIn},
        {QStringLiteral("style"), encodeEnum(style)},
        {QStringLiteral("position"), encodeEnum(position)},
        {QStringLiteral("fontSize"), fontSize},
        {QStringLiteral("maxWordsPerLine"), maxWordsPerLine},
        {QStringLiteral("maxLineDuration"), maxLineDuration},
        {QStringLiteral("textColor"), textColor.toJson()},
        {QStringLiteral("highlightColor"), highlightColor.toJson()},
    };
    if (displayLanguage) object.insert(QStringLiteral("displayLanguage"), *displayLanguage);
    if (font != CaptionFont::sfPro) object.insert(QStringLiteral("font"), encodeEnum(font));
    return object;
}

} // namespace vistrel
