#include "VistrelCore/project/Project.h"

#include "VistrelCore/support/DecodingError.h"
#include "VistrelCore/support/OutsideText.h"
#include "VistrelCore/support/TolerantDecoding.h"

namespace vistrel {
namespace {

template <typename Record>
Record recordOrDefault(const QJsonObject& object, QStringView key) {
    return Record::fromJson(object.value(key)).value_or(Record{});
}

template <typename Record>
std::optional<Record> optionalRecord(const QJsonObject& object, QStringView key) {
    return Record::fromJson(object.value(key));
}

// Absent when the key is missing or not a list; unreadable elements are skipped.
template <typename Record>
std::optional<std::vector<Record>> optionalList(const QJsonObject& object, QStringView key) {
    if (!object.value(key).isArray()) return std::nullopt;
    return decodeElements<Record>(object, key);
}

QStringList readTags(const QJsonObject& object) {
    QStringList tags;
    for (const QJsonValue& tag : object.value(u"tags").toArray())
        if (tag.isString()) tags.append(tag.toString());
    return tags;
}

} // namespace

// A project's name, typed or received, is shown and becomes a folder's name: one line without
// controls or bidirectional overrides.
Project::Project(const QString& name)
    : name(OutsideText::clean(name)), createdAt(QDateTime::currentDateTimeUtc()), modifiedAt(createdAt) {}

void Project::setLook(const Look& look) {
    look_ = look;
    syncCurrentVersionFromLook();
}

Project Project::fromJson(const QJsonValue& value) {
    if (!value.isObject()) throw DecodingError(QStringLiteral("The data isn't in the correct format."));
    const QJsonObject o = value.toObject();
    if (!o.contains(u"name") && !o.contains(u"id") && !o.contains(u"timeline"))
        throw DecodingError(QStringLiteral("This file is not a Vistrel project."));

    Project project(decodeString(o, u"name", QStringLiteral("Untitled")));
    project.version = decodeTolerantInt(o, u"version", currentFormatVersion);
    if (const auto id = decodeOptionalId(o, u"id")) project.id = *id;
    if (const auto created = decodeDate(o, u"createdAt")) project.createdAt = *created;
    if (const auto modified = decodeDate(o, u"modifiedAt")) project.modifiedAt = *modified;
    project.tags = readTags(o);
    project.state = decodeTolerantEnum(o.value(u"state"), RecordingState::ready);
    project.sourceDuration = clampSeconds(decodeDouble(o, u"sourceDuration", 0));
    project.capture = recordOrDefault<CaptureInfo>(o, u"capture");
    project.media = recordOrDefault<MediaFiles>(o, u"media");
    project.timeline = recordOrDefault<Timeline>(o, u"timeline");
    project.look_ = recordOrDefault<Look>(o, u"look");
    project.audio = recordOrDefault<AudioSettings>(o, u"audio");
    project.autoZoom = recordOrDefault<AutoZoomConfig>(o, u"autoZoom");
    project.captions = recordOrDefault<CaptionSettings>(o, u"captions");
    project.meta = recordOrDefault<VideoMeta>(o, u"meta");
    if (decodeBool(o, u"zoomsPaused", false)) project.zoomsPaused = true;
    project.transcript = optionalRecord<Transcript>(o, u"transcript");
    project.voiceover = optionalRecord<VoiceoverScript>(o, u"voiceover");
    project.guide = optionalRecord<Guide>(o, u"guide");
    project.cards = optionalRecord<VideoCards>(o, u"cards");
    project.storedCurrentVersionID = decodeOptionalId(o, u"currentVersionID");
    project.captionTranslations = optionalList<CaptionTranslation>(o, u"captionTranslations");
    project.storedVersions = optionalList<OutputVersion>(o, u"versions");
    project.normalizeVersions();
    return project;
}

QJsonObject Project::toJson() const {
    QJsonObject o{
        {QStringLiteral("version"), static_cast<qint64>(version)},
        {QStringLiteral("id"), uuidText(id)},
        {QStringLiteral("name"), name},
        {QStringLiteral("createdAt"), isoDateText(createdAt)},
        {QStringLiteral("modifiedAt"), isoDateText(modifiedAt)},
        {QStringLiteral("tags"), QJsonArray::fromStringList(tags)},
        {QStringLiteral("state"), encodeEnum(state)},
        {QStringLiteral("sourceDuration"), sourceDuration},
        {QStringLiteral("capture"), capture.toJson()},
        {QStringLiteral("media"), media.toJson()},
        {QStringLiteral("timeline"), timeline.toJson()},
        {QStringLiteral("look"), look_.toJson()},
        {QStringLiteral("audio"), audio.toJson()},
        {QStringLiteral("autoZoom"), autoZoom.toJson()},
        {QStringLiteral("captions"), captions.toJson()},
        {QStringLiteral("meta"), meta.toJson()},
    };
    if (zoomsPaused) o.insert(QStringLiteral("zoomsPaused"), *zoomsPaused);
    if (transcript) o.insert(QStringLiteral("transcript"), transcript->toJson());
    if (captionTranslations) o.insert(QStringLiteral("captionTranslations"), encodeElements(*captionTranslations));
    if (voiceover) o.insert(QStringLiteral("voiceover"), voiceover->toJson());
    if (guide) o.insert(QStringLiteral("guide"), guide->toJson());
    if (cards) o.insert(QStringLiteral("cards"), cards->toJson());
    if (storedVersions) o.insert(QStringLiteral("versions"), encodeElements(*storedVersions));
    if (storedCurrentVersionID) o.insert(QStringLiteral("currentVersionID"), uuidText(*storedCurrentVersionID));
    return o;
}

QString Project::displayTitle() const {
    const QString title = meta.title.trimmed();
    return title.isEmpty() ? name : title;
}

void Project::rename(const QString& newName) {
    const QString trimmed = OutsideText::clean(newName);
    if (trimmed.isEmpty()) return;
    if (guide && guide->title == displayTitle()) guide->title = trimmed;
    name = trimmed;
    if (!meta.title.trimmed().isEmpty()) meta.title = trimmed;
}

TimeMap Project::timeMap() const { return TimeMap(timeline, cardHoldRequests(), sourceDuration); }

TimeMap Project::timeMapWithoutCards() const { return TimeMap(timeline, {}, sourceDuration); }

} // namespace vistrel
