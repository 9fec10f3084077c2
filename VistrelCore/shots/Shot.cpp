#include "VistrelCore/shots/Shot.h"

#include "VistrelCore/shots/ShotPresetLooks.h"
#include "VistrelCore/shots/UnknownKeys.h"
#include "VistrelCore/support/OutsideText.h"

#include <algorithm>

namespace vistrel {

std::optional<ShotLook> Shot::effectiveLook(const LookLookup& preset) const {
    if (look) return look;
    if (!lookID) return std::nullopt;
    return preset ? preset(*lookID) : ShotPresetLooks::installed()(*lookID);
}

bool Shot::needsRender(const LookLookup& preset) const {
    if (crop && !crop->isWhole()) return true;
    if (std::any_of(annotations.begin(), annotations.end(), [](const auto& a) { return a.kind.isKnown(); }))
        return true;
    const std::optional<ShotLook> drawn = effectiveLook(preset);
    return drawn && !drawn->isPlain();
}

bool Shot::hasEdits(const LookLookup& preset) const {
    return needsRender(preset) || !unreadableMarks.isEmpty() ||
           std::any_of(annotations.begin(), annotations.end(), [](const auto& a) { return !a.kind.isKnown(); });
}

void Shot::applyBrandWatermark(const BrandPreset& brand, const LookLookup& preset) {
    if (!brand.watermarkShotsOn.value_or(false)) return;
    ShotLook changed = effectiveLook(preset).value_or(ShotLook());
    changed.watermark = ShotWatermark(brand);
    look = changed;
}

std::optional<Shot> Shot::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject o = value.toObject();
    Shot s;
    s.formatVersion = int(decodeTolerantInt(o, u"formatVersion", kCurrentFormatVersion, IntRange{0, 1 << 30}));
    s.id = decodeIdOrNew(o, u"id");
    // Shown and made into file names: a received title is cleaned as typed ones are.
    s.title = OutsideText::clean(decodeString(o, u"title"));
    s.created = decodeDate(o, u"created").value_or(QDateTime::fromSecsSinceEpoch(0, Qt::UTC));
    s.capture = ShotCapture::fromJson(o.value(u"capture")).value_or(ShotCapture());
    s.source = ShotSource::fromJson(o.value(u"source"));
    s.crop = ShotCrop::fromJson(o.value(u"crop"));
    for (const QJsonValue& mark : o.value(u"annotations").toArray()) {
        if (auto annotation = ShotAnnotation::fromJson(mark))
            s.annotations.push_back(std::move(*annotation));
        else
            s.unreadableMarks.append(mark);
    }
    s.lookID = decodeOptionalString(o, u"lookID");
    s.look = ShotLook::fromJson(o.value(u"look"));
    for (const QJsonValue& tag : o.value(u"tags").toArray())
        if (tag.isString()) s.tags.append(tag.toString());
    s.pinned = decodeBool(o, u"pinned", false);
    s.unknownKeys = UnknownKeys::collect(o, {QStringLiteral("formatVersion"), u"id", u"title", u"created", u"capture", u"source",
                                             u"crop", u"annotations", u"lookID", u"look", u"tags", u"pinned"});
    return s;
}

QJsonObject Shot::toJson() const {
    QJsonArray marks;
    for (const ShotAnnotation& annotation : annotations) marks.append(annotation.toJson());
    for (const QJsonValue& mark : unreadableMarks) marks.append(mark);
    QJsonObject o{{QStringLiteral("formatVersion"), formatVersion}, {QStringLiteral("id"), uuidText(id)},
                  {QStringLiteral("title"), title},                 {QStringLiteral("created"), isoDateText(created)},
                  {QStringLiteral("capture"), capture.toJson()},    {QStringLiteral("annotations"), marks},
                  {QStringLiteral("tags"), QJsonArray::fromStringList(tags)}, {QStringLiteral("pinned"), pinned}};
    if (source) o.insert(u"source", source->toJson());
    if (crop) o.insert(u"crop", crop->toJson());
    if (lookID) o.insert(u"lookID", *lookID);
    if (look) o.insert(u"look", look->toJson());
    UnknownKeys::writeBack(o, unknownKeys);
    return o;
}

} // namespace vistrel
