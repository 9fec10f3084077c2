#include "VistrelCore/project/AudioSettings.h"

namespace vistrel {

std::optional<AudioSettings> AudioSettings::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject object = value.toObject();
    const AudioSettings defaults;
    AudioSettings settings;
    settings.systemVolume = decodeClampedDouble(object, u"systemVolume", defaults.systemVolume, 0, 4);
    settings.micVolume = decodeClampedDouble(object, u"micVolume", defaults.micVolume, 0, 4);
    settings.musicVolume = decodeClampedDouble(object, u"musicVolume", defaults.musicVolume, 0, 4);
    settings.duckMusic = decodeBool(object, u"duckMusic", defaults.duckMusic);
    settings.useEnhancedMic = decodeBool(object, u"useEnhancedMic", defaults.useEnhancedMic);
    settings.useVoiceover = decodeBool(object, u"useVoiceover", defaults.useVoiceover);
    settings.clickStyle = decodeTolerantEnum(object.value(u"clickStyle"), defaults.clickStyle);
    settings.typingSounds = decodeBool(object, u"typingSounds", defaults.typingSounds);
    settings.effectsVolume = decodeClampedDouble(object, u"effectsVolume", defaults.effectsVolume, 0, 2);
    return settings;
}

QJsonObject AudioSettings::toJson() const {
    const AudioSettings defaults;
    QJsonObject object{
        {QStringLiteral("systemVolume"), systemVolume},
        {QStringLiteral("micVolume"), micVolume},
        {QStringLiteral("musicVolume"), musicVolume},
        {QStringLiteral("duckMusic"), duckMusic},
        {QStringLiteral("useEnhancedMic"), useEnhancedMic},
        {QStringLiteral("useVoiceover"), useVoiceover},
    };
    if (clickStyle != defaults.clickStyle) object.insert(QStringLiteral("clickStyle"), encodeEnum(clickStyle));
    if (typingSounds) object.insert(QStringLiteral("typingSounds"), true);
    if (effectsVolume != defaults.effectsVolume) object.insert(QStringLiteral("effectsVolume"), effectsVolume);
    return object;
}

} // namespace vistrel
