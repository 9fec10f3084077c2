#pragma once

#include "VistrelCore/engine/TimeMap.h"
#include "VistrelCore/guides/Guide.h"
#include "VistrelCore/look/AngleTrack.h"
#include "VistrelCore/look/CardRemoval.h"
#include "VistrelCore/look/CardSpan.h"
#include "VistrelCore/look/Look.h"
#include "VistrelCore/look/OutputVersion.h"
#include "VistrelCore/look/VideoCards.h"
#include "VistrelCore/project/AudioSettings.h"
#include "VistrelCore/project/AutoZoomConfig.h"
#include "VistrelCore/project/CaptionSettings.h"
#include "VistrelCore/project/CaptionTranslation.h"
#include "VistrelCore/project/CaptureInfo.h"
#include "VistrelCore/project/MediaFiles.h"
#include "VistrelCore/project/RecordingState.h"
#include "VistrelCore/project/Timeline.h"
#include "VistrelCore/project/Transcript.h"
#include "VistrelCore/project/VideoMeta.h"
#include "VistrelCore/project/VoiceoverScript.h"

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace vistrel {

struct BrandPreset;
class BrandStore;
struct InputLog;

// The document of one recording: everything needed to turn the media of one package into a
// finished video. A plain value; `project.json` in the package holds it.
class Project {
public:
    static constexpr std::int64_t currentFormatVersion = 1;

    std::int64_t version = currentFormatVersion; // format version of the stored document
    QUuid id = newId();
    QString name;
    QDateTime createdAt;
    QDateTime modifiedAt;
    QStringList tags;
    RecordingState state = RecordingState::ready;
    double sourceDuration = 0; // seconds of recording
    CaptureInfo capture;
    MediaFiles media;
    Timeline timeline;
    AudioSettings audio;
    AutoZoomConfig autoZoom;
    std::optional<bool> zoomsPaused; // only true is ever kept
    std::optional<Transcript> transcript;
    CaptionSettings captions;
    std::optional<std::vector<CaptionTranslation>> captionTranslations;
    std::optional<VoiceoverScript> voiceover;
    std::optional<Guide> guide;
    VideoMeta meta;
    std::optional<VideoCards> cards;
    std::optional<std::vector<OutputVersion>> storedVersions; // absent: one implicit version
    std::optional<QUuid> storedCurrentVersionID;

    // A new project named `name`, created now.
    explicit Project(const QString& name = QStringLiteral("Untitled"));

    // The look is the working copy of the current version's framing: every change of it is
    // copied into the current stored version.
    const Look& look() const { return look_; }
    void setLook(const Look& look);
    template <typename Change>
    void updateLook(Change&& change) {
        change(look_);
        syncCurrentVersionFromLook();
    }

    // Reads a document tolerantly. Throws DecodingError when the value is not an object, or is
    // not a project at all ("This file is not a Vistrel project.").
    static Project fromJson(const QJsonValue& value);
    QJsonObject toJson() const;

    // The edited video's time map, with the card pauses; built anew on every call.
    TimeMap timeMap() const;
    TimeMap timeMapWithoutCards() const;

    // ---- Cards on the output timeline -------------------------------------------------------
    QString titleCardText() const;
    std::vector<Chapter> chaptersWithCards() const;
    std::vector<TimeMap::HoldRequest> cardHoldRequests() const;
    // The cards as spans of output time, sorted by start; `map` defaults to timeMap().
    std::vector<CardSpan> cardSpans(const std::optional<TimeMap>& map = std::nullopt) const;

    // ---- Output versions --------------------------------------------------------------------
    // Copies the look's framing into the stored current version, when there is one.
    void syncCurrentVersionFromLook();
    // Restores the stored versions' invariants: unique ids, never an empty list or a lone
    // unnamed version, a current id that names a stored version.
    void normalizeVersions();

    bool operator==(const Project&) const = default;

    // ---- Card editing -----------------------------------------------------------------------
    // Changes the cards (the defaults when there are none). The cards are dropped only when the
    // result is the default value as a whole, so switching cards off keeps what was typed.
    void editCards(const std::function<void(VideoCards&)>& change);
    // Each turns its card on and replaces the fields given; durations are stored unclamped.
    void setTitleCard(const std::optional<QString>& text, const std::optional<QString>& subtitle,
                      std::optional<double> duration);
    void setChapterCards(std::optional<ChapterCardMode> mode, std::optional<double> duration);
    void setEndCard(const std::optional<QString>& headline, const std::optional<QString>& subline,
                    const std::optional<QString>& handle, std::optional<double> duration);
    // Turns cards off as editCards does, keeping their texts, durations and design.
    void removeCards(CardRemoval which);
    // Gives the look the kit's colours (and its logo, when the kit shows it on the video) and the
    // cards the kit's design, lengths and end texts. `logo` is the reference to use for the
    // kit's logo in this project.
    void applyBrand(const BrandPreset& preset, const std::optional<QString>& logo);
    // A copy whose logos from `store`'s logos folder are copied into the package at
    // `packageFolder` and referenced by file name; each source file is copied once. References
    // that cannot be copied stay as they are.
    Project copyingLogos(const QString& packageFolder, const BrandStore& store) const;

    // ---- Zoom angles ------------------------------------------------------------------------
    // The angle of every zoom that gets a tilt, by zoom id; resolved anew on every call.
    QHash<QUuid, ZoomAngle> resolvedZoomAngles() const;
    // The zoom's resolved angle, else its own, else the default (flat) angle.
    ZoomAngle zoomAngle(const ZoomSegment& zoom) const;
    // The angle that stands for the whole project: the whole-video angle, else the most used
    // zoom angle (the first when none is used twice); absent when nothing is tilted.
    std::optional<ZoomAngle> representativeAngle() const;
    bool hasZoomAngles() const;
    // The tilt of the screen over time; paused zooms leave only the whole-video angle.
    AngleTrack angleTrack(const InputLog& log) const;

private:
    Look look_;
};

} // namespace vistrel
