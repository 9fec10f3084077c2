#include "VistrelCore/look/VideoCards.h"

namespace vistrel {

std::optional<VideoCards> VideoCards::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject o = value.toObject();
    VideoCards cards;
    cards.design = CardDesign::fromJson(o.value(u"design")).value_or(CardDesign{});
    cards.title = TitleCard::fromJson(o.value(u"title")).value_or(TitleCard{});
    cards.chapters = ChapterCards::fromJson(o.value(u"chapters")).value_or(ChapterCards{});
    cards.end = EndCard::fromJson(o.value(u"end")).value_or(EndCard{});
    return cards;
}

QJsonObject VideoCards::toJson() const {
    return {{"design", design.toJson()},
            {"title", title.toJson()},
            {"chapters", chapters.toJson()},
            {"end", end.toJson()}};
}

} // namespace vistrel
