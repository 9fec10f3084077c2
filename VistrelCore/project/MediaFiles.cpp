#include "VistrelCore/project/MediaFiles.h"

#include "VistrelCore/support/Hashing.h"
#include "VistrelCore/support/PackageFileResolver.h"
#include "VistrelCore/support/TolerantDecoding.h"

namespace vistrel {
namespace {

// An empty optional name stays empty: it names no file and resolves to nothing.
std::optional<QString> optionalName(const QJsonObject& object, QStringView key) {
    std::optional<QString> name = decodeOptionalString(object, key);
    if (name && !name->isEmpty() && !isSinglePathComponent(*name)) return std::nullopt;
    return name;
}

QString requiredName(const QJsonObject& object, QStringView key, const QString& fallback) {
    const QString name = decodeString(object, key);
    return isSinglePathComponent(name) ? name : fallback;
}

void insertIfPresent(QJsonObject& object, const QString& key, const std::optional<QString>& name) {
    if (name) object.insert(key, *name);
}

} // namespace

std::optional<MediaFiles> MediaFiles::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject o = value.toObject();
    MediaFiles media;
    media.screen = requiredName(o, u"screen", media.screen);
    media.camera = optionalName(o, u"camera");
    media.microphone = optionalName(o, u"microphone");
    media.microphoneEnhanced = optionalName(o, u"microphoneEnhanced");
    media.music = optionalName(o, u"music");
    media.inputLog = requiredName(o, u"inputLog", media.inputLog);
    media.voiceover = optionalName(o, u"voiceover");
    if (const QJsonValue pending = o.value(u"enhancePending"); pending.isBool()) media.enhancePending = pending.toBool();
    return media;
}

QJsonObject MediaFiles::toJson() const {
    QJsonObject o{{QStringLiteral("screen"), screen}, {QStringLiteral("inputLog"), inputLog}};
    insertIfPresent(o, QStringLiteral("camera"), camera);
    insertIfPresent(o, QStringLiteral("microphone"), microphone);
    insertIfPresent(o, QStringLiteral("microphoneEnhanced"), microphoneEnhanced);
    insertIfPresent(o, QStringLiteral("music"), music);
    insertIfPresent(o, QStringLiteral("voiceover"), voiceover);
    if (enhancePending) o.insert(QStringLiteral("enhancePending"), *enhancePending);
    return o;
}

size_t qHash(const MediaFiles& media, size_t seed) {
    seed = qHashMulti(seed, media.screen, media.inputLog);
    for (const auto* name : {&media.camera, &media.microphone, &media.microphoneEnhanced, &media.music, &media.voiceover})
        seed = qHashOptional(*name, seed);
    return qHashOptional(media.enhancePending, seed);
}

} // namespace vistrel
