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
struct LayoutTemplate;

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

    // The title shown for the project: the video's title, else the project's name.
    QString displayTitle() const;
    // Gives the project the name `name` (trimmed; a blank one changes nothing), and the video's
    // title too when it has one. A guide titled after the old name follows; a title the user
    // gave the guide stays.
    void rename(const QString& name);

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
    // Whether adding or duplicating a version also makes the new one current.
    enum class VersionSelection { keepCurrent, selectNew };

    // The stored versions, else the one implicit version: the look's framing under the project's id.
    std::vector<OutputVersion> versions() const;
    QUuid currentVersionID() const;
    // The version with currentVersionID(), else the first version.
    OutputVersion currentVersion() const;
    // The first version with `id`. (`version` itself names the document's format version.)
    std::optional<OutputVersion> versionWithID(const QUuid& id) const;
    // Makes the version with `id` current and writes its framing into the look; an unknown id
    // changes nothing.
    void selectVersion(const QUuid& id);
    // A copy in which `version` is current and its framing is in the look, for exporting it.
    Project withVersion(const OutputVersion& version) const;
    // Appends `version` after the existing ones (materialising the implicit one); returns its id.
    QUuid appendVersion(const OutputVersion& version, VersionSelection selection);
    // Adds a version for `aspect` derived from the current one, named only when its aspect's
    // label is taken.
    QUuid addVersion(AspectRatio aspect, VersionSelection selection);
    // A copy of the version with `id`, named "<name> copy"; none when no version has the id.
    std::optional<QUuid> duplicateVersion(const QUuid& id, VersionSelection selection);
    // Sets or (for a blank or missing text) clears a version's name, trimmed; names may repeat.
    void renameVersion(const QUuid& id, const std::optional<QString>& name);
    // Runs `change` on the version with `id`; the version keeps its id.
    void updateVersion(const QUuid& id, const std::function<void(OutputVersion&)>& change);
    // Deletes a version unless it is the last; deleting the current one selects a neighbour.
    void deleteVersion(const QUuid& id);
    // Back to the one implicit version made from the look.
    void resetVersions();
    // `base`, or `base` with the first free number from 2, compared ignoring case; none when
    // `base` is free and an aspect's own label, so the version is shown under its aspect.
    std::optional<QString> uniqueVersionName(const QString& base) const;
    // The versions a typed reference means: "all", an id, a name or an aspect ("16x9").
    std::vector<OutputVersion> versionsMatching(const QString& reference) const;
    // The text naming each version in export file names: unique ignoring case, free of control
    // characters, short enough for a file name.
    QHash<QUuid, QString> versionFileSuffixes() const;

    // ---- Export file names --------------------------------------------------------------------
    // "<title> – <suffix>.<extension>" for exporting `version`; at most 255 UTF-8 bytes for
    // extensions up to 16 bytes.
    QString exportFileName(const OutputVersion& version, const QString& extension) const;
    // Adds an unselected version for each aspect the project lacks ("Source" never); returns the
    // aspects added, in the order asked.
    std::vector<AspectRatio> ensureVersions(const std::vector<AspectRatio>& aspects);

    bool operator==(const Project&) const = default;

    // ---- Layout templates ---------------------------------------------------------------------
    // Sets the template's format, camera layout and bubble (back at its anchor), and replaces the
    // layout lane: empty, or the template's camera-only opening when there is a camera recording.
    void applyTemplate(const LayoutTemplate& layoutTemplate);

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
    // A copy for a package that came from elsewhere: every picture it names by an absolute path
    // (the look's logo and background, the cards' logo, the backgrounds of look segments) is
    // dropped, because such a path names a file of this computer outside the package. Logos
    // become unset, backgrounds the default background.
    Project droppingOutsidePictures() const;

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
