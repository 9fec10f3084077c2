#pragma once

#include "VistrelCore/look/BrandPreset.h"
#include "VistrelCore/shots/ShotAnnotation.h"
#include "VistrelCore/shots/ShotCapture.h"
#include "VistrelCore/shots/ShotCrop.h"
#include "VistrelCore/shots/ShotLook.h"
#include "VistrelCore/shots/ShotSource.h"

#include <QDateTime>
#include <QTimeZone>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <functional>
#include <optional>
#include <vector>

namespace vistrel {

// The document of one shot package ("shot.json"). What this version cannot read is kept and
// written back unchanged: marks that do not decode, and keys it does not know at every level.
struct Shot {
    static constexpr int kCurrentFormatVersion = 1;

    int formatVersion = kCurrentFormatVersion;
    QUuid id = newId();
    QString title;
    QDateTime created;
    ShotCapture capture;
    std::optional<ShotSource> source;
    std::optional<ShotCrop> crop;
    std::vector<ShotAnnotation> annotations; // later marks are drawn over earlier ones
    std::optional<QString> lookID;           // the recording preset whose look the shot follows
    std::optional<ShotLook> look;
    QStringList tags;
    bool pinned = false;
    QJsonArray unreadableMarks; // stored marks this version could not read, written after the others
    QJsonObject unknownKeys;

    // Finds a recording preset's look by its id; nothing when there is no such preset.
    using LookLookup = std::function<std::optional<ShotLook>(const QString& presetID)>;

    // Its own look, else the look of the preset named by lookID when that exists (asked of
    // `preset`, else of the presets the application installed, ShotPresetLooks), else none.
    std::optional<ShotLook> effectiveLook(const LookLookup& preset = {}) const;
    // A crop that is not the whole picture, a mark of a known kind, or a look that is not plain.
    bool needsRender(const LookLookup& preset = {}) const;
    // Like needsRender, also counting marks this version cannot draw.
    bool hasEdits(const LookLookup& preset = {}) const;
    bool isFromVideo() const { return capture.mode == ShotCaptureMode::fromVideo; }
    // Gives the shot's look the kit's watermark when the kit puts one on new shots; the look
    // it followed (its own, else its preset's) stays as it was drawn.
    void applyBrandWatermark(const BrandPreset& brand, const LookLookup& preset = {});

    bool operator==(const Shot&) const = default;

    // Fails only when `value` is not an object; every field has a default.
    static std::optional<Shot> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};

} // namespace vistrel
