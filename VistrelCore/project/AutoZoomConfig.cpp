#include "VistrelCore/project/AutoZoomConfig.h"

namespace vistrel {

std::optional<AutoZoomConfig> AutoZoomConfig::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject object = value.toObject();
    const AutoZoomConfig defaults;
    AutoZoomConfig config;
    config.enabled = decodeBool(object, u"enabled", defaults.enabled);
    config.minClicks = static_cast<int>(decodeTolerantInt(object, u"minClicks", defaults.minClicks, IntRange{1, 100}));
    config.clickWindow = decodeClampedDouble(object, u"clickWindow", defaults.clickWindow, 0, 60);
    config.scale = decodeClampedDouble(object, u"scale", defaults.scale, 1, 4);
    config.leadIn = decodeClampedDouble(object, u"leadIn", defaults.leadIn, 0, 30);
    config.hold = decodeClampedDouble(object, u"hold", defaults.hold, 0, 60);
    config.mergeGap = decodeClampedDouble(object, u"mergeGap", defaults.mergeGap, 0, 60);
    config.zoomOnTyping = decodeBool(object, u"zoomOnTyping", defaults.zoomOnTyping);
    config.typingMinDuration = decodeClampedDouble(object, u"typingMinDuration", defaults.typingMinDuration, 0, 60);
    config.follow = decodeTolerantEnum(object.value(u"follow"), defaults.follow);
    return config;
}

QJsonObject AutoZoomConfig::toJson() const {
    QJsonObject object{
        {QStringLiteral("enabled"), enabled},
        {QStringLiteral("minClicks"), minClicks},
        {QStringLiteral("clickWindow"), clickWindow},
        {QStringLiteral("scale"), scale},
        {QStringLiteral("leadIn"), leadIn},
        {QStringLiteral("hold"), hold},
        {QStringLiteral("mergeGap"), mergeGap},
        {QStringLiteral("zoomOnTyping"), zoomOnTyping},
        {QStringLiteral("typingMinDuration"), typingMinDuration},
    };
    if (follow != ZoomFollow::calm) object.insert(QStringLiteral("follow"), encodeEnum(follow));
    return object;
}

} // namespace vistrel
