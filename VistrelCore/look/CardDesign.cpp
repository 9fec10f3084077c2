#include "VistrelCore/look/CardDesign.h"

namespace vistrel {

std::optional<CardDesign> CardDesign::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject o = value.toObject();
    CardDesign design;
    design.kitID = decodeOptionalString(o, u"kitID");
    design.kitName = decodeOptionalString(o, u"kitName");
    if (const auto color = RGBAColor::fromJson(o.value(u"primary"))) design.primary = *color;
    if (const auto color = RGBAColor::fromJson(o.value(u"secondary"))) design.secondary = *color;
    design.font = CardFont::fromJson(o.value(u"font"));
    design.titleStyle = decodeTolerantEnum(o, u"titleStyle", TitleCardStyle::bold, TitleCardStyle::bold);
    design.chapterStyle =
        decodeTolerantEnum(o, u"chapterStyle", ChapterCardStyle::lowerThird, ChapterCardStyle::lowerThird);
    if (auto logo = decodeOptionalString(o, u"logo"); logo && !logo->isEmpty()) design.logo = std::move(logo);
    return design;
}

QJsonObject CardDesign::toJson() const {
    QJsonObject o{
        {"primary", primary.toJson()},
        {"secondary", secondary.toJson()},
        {"font", font.toJson()},
        {"titleStyle", encodeEnum(titleStyle)},
        {"chapterStyle", encodeEnum(chapterStyle)},
    };
    if (kitID) o.insert("kitID", *kitID);
    if (kitName) o.insert("kitName", *kitName);
    if (logo) o.insert("logo", *logo);
    return o;
}

} // namespace vistrel
