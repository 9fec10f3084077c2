#include "VistrelCore/library/RecordingPreset.h"

#include "VistrelCore/library/PresetStore.h"
#include "VistrelCore/library/Wallpaper.h"
#include "VistrelCore/look/LayoutTemplate.h"
#include "VistrelCore/support/TextUnits.h"
#include "VistrelCore/support/TolerantDecoding.h"

namespace vistrel {

RecordingPreset::RecordingPreset() : id(uuidText(newId())) {}

RecordingPreset::RecordingPreset(QString id, QString name, QString summary, bool builtIn, bool useCamera,
                                 bool useMicrophone, bool systemAudio, Look look, AutoZoomConfig autoZoom,
                                 CaptionSettings captions, double cameraIntro)
    : id(std::move(id)), name(std::move(name)), summary(std::move(summary)), builtIn(builtIn),
      useCamera(useCamera), useMicrophone(useMicrophone), systemAudio(systemAudio), look(std::move(look)),
      autoZoom(autoZoom), captions(std::move(captions)), cameraIntro(cameraIntro) {}

RecordingPreset RecordingPreset::fromTemplate(const LayoutTemplate& layoutTemplate) {
    Look look;
    layoutTemplate.applyTo(look);
    if (const auto wallpaperID = PresetStore::templateWallpaper(layoutTemplate.id);
        wallpaperID && Wallpaper::withID(*wallpaperID))
        look.background = Background::wallpaper(*wallpaperID);
    return {QStringLiteral("builtin.") + layoutTemplate.id,
            layoutTemplate.name,
            layoutTemplate.summary,
            true,
            layoutTemplate.layout != LayoutSegment::Layout::screenOnly,
            true,
            true,
            look,
            AutoZoomConfig(),
            CaptionSettings(),
            layoutTemplate.cameraIntro};
}

std::optional<RecordingPreset> RecordingPreset::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject object = value.toObject();
    RecordingPreset preset;
    if (const QString id = decodeString(object, u"id"); !id.isEmpty()) preset.id = id;
    preset.name = graphemePrefix(decodeString(object, u"name", preset.name), kMaxNameLength);
    preset.summary = decodeString(object, u"summary");
    preset.useCamera = decodeBool(object, u"useCamera", false);
    preset.useMicrophone = decodeBool(object, u"useMicrophone", true);
    preset.systemAudio = decodeBool(object, u"systemAudio", true);
    preset.look = Look::fromJson(object.value(u"look")).value_or(Look());
    preset.autoZoom = AutoZoomConfig::fromJson(object.value(u"autoZoom")).value_or(AutoZoomConfig());
    preset.captions = CaptionSettings::fromJson(object.value(u"captions")).value_or(CaptionSettings());
    preset.cameraIntro = decodeClampedDouble(object, u"cameraIntro", 0, 0, kMaxCameraIntro);
    return preset;
}

QJsonObject RecordingPreset::toJson() const {
    return {
        {QStringLiteral("formatVersion"), PresetStore::formatVersion},
        {QStringLiteral("id"), id},
        {QStringLiteral("name"), name},
        {QStringLiteral("summary"), summary},
        {QStringLiteral("useCamera"), useCamera},
        {QStringLiteral("useMicrophone"), useMicrophone},
        {QStringLiteral("systemAudio"), systemAudio},
        {QStringLiteral("look"), look.toJson()},
        {QStringLiteral("autoZoom"), autoZoom.toJson()},
        {QStringLiteral("captions"), captions.toJson()},
        {QStringLiteral("cameraIntro"), cameraIntro},
    };
}

size_t qHash(const RecordingPreset& p, size_t seed) {
    return qHashMulti(seed, p.id, p.name, p.summary, p.builtIn, p.useCamera, p.useMicrophone, p.systemAudio,
                      p.look, p.autoZoom, p.captions, p.cameraIntro + 0.0);
}

QString RecordingPreset::summaryText(const Look& look, bool useCamera) {
    using Layout = LayoutSegment::Layout;
    const CameraStyle& camera = look.camera;
    QString cameraPart;
    if (!useCamera) {
        cameraPart = QStringLiteral("no camera");
    } else {
        switch (camera.defaultLayout) {
        case Layout::screenOnly:
            cameraPart = QStringLiteral("screen only");
            break;
        case Layout::cameraOnly:
            cameraPart = QStringLiteral("camera only");
            break;
        case Layout::sideBySide: {
            // Tall frames stack the split; the others place it side by side.
            const bool stacked = look.aspect == AspectRatio::r9x16 || look.aspect == AspectRatio::r4x5;
            const char* side = stacked ? (camera.splitCameraFirst ? "top" : "bottom")
                                       : (camera.splitCameraFirst ? "left" : "right");
            cameraPart = QStringLiteral("split, camera ") + QLatin1String(side);
            break;
        }
        case Layout::pictureInPicture:
            cameraPart = QStringLiteral("camera ") + CameraStyle::displayName(camera.anchor).toLower();
            break;
        }
    }
    return enumText(look.aspect) + QStringLiteral(" · ") + cameraPart;
}

} // namespace vistrel
