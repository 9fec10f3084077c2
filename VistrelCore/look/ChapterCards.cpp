#include "VistrelCore/look/ChapterCards.h"

namespace vistrel {

std::optional<ChapterCards> ChapterCards::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject o = value.toObject();
    const ChapterCards defaults;
    ChapterCards cards;
    cards.enabled = decodeBool(o, u"enabled", defaults.enabled);
    cards.mode = decodeTolerantEnum(o, u"mode", defaults.mode, ChapterCardMode::overlay);
    cards.duration =
        decodeClampedDouble(o, u"duration", defaults.duration, durationRange.lower, durationRange.upper);
    return cards;
}

QJsonObject ChapterCards::toJson() const {
    return {{"enabled", enabled}, {"mode", encodeEnum(mode)}, {"duration", duration}};
}

} // namespace vistrel
