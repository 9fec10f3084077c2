#include "VistrelCore/look/EndCard.h"

#include "VistrelCore/support/TextUnits.h"

namespace vistrel {

std::optional<EndCard> EndCard::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject o = value.toObject();
    const EndCard defaults;
    EndCard card;
    card.enabled = decodeBool(o, u"enabled", defaults.enabled);
    card.headline = graphemePrefix(decodeString(o, u"headline"), kMaxTextLength);
    card.subline = graphemePrefix(decodeString(o, u"subline"), kMaxTextLength);
    card.handle = graphemePrefix(decodeString(o, u"handle"), kMaxHandleLength);
    card.showLogo = decodeBool(o, u"showLogo", defaults.showLogo);
    card.duration =
        decodeClampedDouble(o, u"duration", defaults.duration, durationRange.lower, durationRange.upper);
    return card;
}

QJsonObject EndCard::toJson() const {
    return {{"enabled", enabled}, {"headline", headline}, {"subline", subline},
            {"handle", handle},   {"showLogo", showLogo}, {"duration", duration}};
}

} // namespace vistrel
