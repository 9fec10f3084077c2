#include "VistrelCore/look/TitleCard.h"

#include "VistrelCore/support/TextUnits.h"

namespace vistrel {

std::optional<TitleCard> TitleCard::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject o = value.toObject();
    const TitleCard defaults;
    TitleCard card;
    card.enabled = decodeBool(o, u"enabled", defaults.enabled);
    card.text = graphemePrefix(decodeString(o, u"text"), kMaxTextLength);
    card.subtitle = graphemePrefix(decodeString(o, u"subtitle"), kMaxTextLength);
    card.duration =
        decodeClampedDouble(o, u"duration", defaults.duration, durationRange.lower, durationRange.upper);
    return card;
}

QJsonObject TitleCard::toJson() const {
    return {{"enabled", enabled}, {"text", text}, {"subtitle", subtitle}, {"duration", duration}};
}

} // namespace vistrel
