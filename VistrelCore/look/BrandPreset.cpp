#include "VistrelCore/look/BrandPreset.h"

#include "VistrelCore/look/EndCardText.h"
#include "VistrelCore/look/VideoCards.h"
#include "VistrelCore/support/TextUnits.h"

#include <QJsonArray>

#include <algorithm>

namespace vistrel {
namespace {

// Known texts in stored order, without `source` and without repeats. Absent when the stored
// value is not a list at all.
std::optional<std::vector<AspectRatio>> decodeFormats(const QJsonValue& value) {
    if (!value.isArray()) return std::nullopt;
    std::vector<AspectRatio> formats;
    for (const QJsonValue& element : value.toArray()) {
        if (!element.isString()) continue;
        const std::optional<AspectRatio> aspect = enumFromText<AspectRatio>(element.toString());
        if (aspect) formats.push_back(*aspect);
    }
    return formats;
}

std::vector<AspectRatio> withoutSourceOrRepeats(const std::vector<AspectRatio>& formats) {
    std::vector<AspectRatio> kept;
    for (const AspectRatio aspect : formats)
        if (aspect != AspectRatio::source && std::find(kept.begin(), kept.end(), aspect) == kept.end())
            kept.push_back(aspect);
    return kept;
}

} // namespace

BrandPreset::BrandPreset(QString id, QString name, RGBAColor primary, RGBAColor secondary)
    : id(std::move(id)), name(std::move(name)), primary(primary), secondary(secondary) {}

BrandPreset BrandPreset::builtInDefault() {
    BrandPreset preset(builtInID(), QStringLiteral("Vistrel"));
    preset.endHeadline = shownEndHeadline();
    return preset;
}

BrandPreset::BrandPreset(const QString& name, const CardDesign& design, const VideoCards& cards)
    : id(uuidText(newId())), name(name), primary(design.primary), secondary(design.secondary),
      font(design.font), titleStyle(design.titleStyle), chapterStyle(design.chapterStyle),
      chapterMode(cards.chapters.mode),
      endHeadline(cards.end.headline.isEmpty() ? shownEndHeadline() : cards.end.headline),
      endSubline(cards.end.subline), endHandle(cards.end.handle), endShowLogo(cards.end.showLogo),
      introDuration(cards.title.duration), outroDuration(cards.end.duration),
      chapterDuration(cards.chapters.duration) {}

CardDesign BrandPreset::cardDesign(const std::optional<QString>& logo) const {
    CardDesign design;
    design.kitID = id;
    design.kitName = name;
    design.primary = primary;
    design.secondary = secondary;
    design.font = font;
    design.titleStyle = titleStyle;
    design.chapterStyle = chapterStyle;
    design.logo = logo;
    return design;
}

std::optional<BrandPreset> BrandPreset::fromJson(const QJsonValue& value, QString* error) {
    auto fail = [&](const QString& why) -> std::optional<BrandPreset> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (!value.isObject()) return fail(QStringLiteral("A brand kit must be a JSON object."));
    const QJsonObject o = value.toObject();

    const QString name = o.value(u"name").toString().trimmed();
    if (name.isEmpty()) return fail(QStringLiteral("A brand kit needs a name."));
    const QJsonValue storedID = o.value(u"id");
    BrandPreset preset(storedID.isString() ? storedID.toString() : uuidText(newId()),
                       graphemePrefix(name, kMaxNameLength));

    if (auto logo = decodeOptionalString(o, u"logo"); logo && !logo->isEmpty()) preset.logo = std::move(logo);
    preset.logoOnVideo = decodeBool(o, u"logoOnVideo", preset.logoOnVideo);
    if (const auto color = RGBAColor::fromJson(o.value(u"primary"))) preset.primary = *color;
    if (const auto color = RGBAColor::fromJson(o.value(u"secondary"))) preset.secondary = *color;
    preset.font = CardFont::fromJson(o.value(u"font"));
    preset.titleStyle = decodeTolerantEnum(o, u"titleStyle", TitleCardStyle::bold, TitleCardStyle::bold);
    preset.chapterStyle =
        decodeTolerantEnum(o, u"chapterStyle", ChapterCardStyle::lowerThird, ChapterCardStyle::lowerThird);
    preset.chapterMode =
        decodeTolerantEnum(o, u"chapterMode", ChapterCardMode::overlay, ChapterCardMode::overlay);
    preset.endHeadline =
        graphemePrefix(decodeString(o, u"endHeadline", preset.endHeadline), kMaxEndTextLength);
    preset.endSubline = graphemePrefix(decodeString(o, u"endSubline", preset.endSubline), kMaxEndTextLength);
    preset.endHandle = graphemePrefix(decodeString(o, u"endHandle", preset.endHandle), kMaxEndHandleLength);
    preset.endShowLogo = decodeBool(o, u"endShowLogo", preset.endShowLogo);
    preset.introDuration = decodeClampedDouble(o, u"introDuration", preset.introDuration,
                                               introDurationRange.lower, introDurationRange.upper);
    preset.outroDuration = decodeClampedDouble(o, u"outroDuration", preset.outroDuration,
                                               outroDurationRange.lower, outroDurationRange.upper);
    preset.chapterDuration = decodeClampedDouble(o, u"chapterDuration", preset.chapterDuration,
                                                 chapterDurationRange.lower, chapterDurationRange.upper);
    preset.formats = withoutSourceOrRepeats(decodeFormats(o.value(u"formats")).value_or(preset.formats));
    if (o.value(u"watermarkShots").toBool(false)) preset.watermarkShotsOn = true;
    return preset;
}

QJsonObject BrandPreset::toJson() const {
    QJsonArray formatTexts;
    for (const AspectRatio aspect : formats)
        formatTexts.append(encodeEnum(aspect));
    QJsonObject o{
        {"id", id},
        {"name", name},
        {"logoOnVideo", logoOnVideo},
        {"primary", primary.toJson()},
        {"secondary", secondary.toJson()},
        {"font", font.toJson()},
        {"titleStyle", encodeEnum(titleStyle)},
        {"chapterStyle", encodeEnum(chapterStyle)},
        {"chapterMode", encodeEnum(chapterMode)},
        {"endHeadline", endHeadline},
        {"endSubline", endSubline},
        {"endHandle", endHandle},
        {"endShowLogo", endShowLogo},
        {"introDuration", introDuration},
        {"outroDuration", outroDuration},
        {"chapterDuration", chapterDuration},
        {"formats", formatTexts},
    };
    if (logo) o.insert("logo", *logo);
    if (watermarkShotsOn == true) o.insert("watermarkShots", true);
    return o;
}

} // namespace vistrel
