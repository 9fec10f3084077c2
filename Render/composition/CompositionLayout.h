#pragma once

#include "Render/composition/CompositionSources.h"
#include "Render/media/Composition.h"
#include "VistrelCore/engine/TimeMap.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace vistrel {

// Lays a time map into the lanes of a composition: each kept piece appended at the output's end
// at its speed, each card hold filled with frozen frames of the screen and the camera while the
// sound lanes stay silent. Every lane that has not failed ends at the cursor after each piece and
// hold, so each insertion lands at its lane's end and each speed change retimes only the newest
// stretch. A failure on the screen lane throws; a failure on another lane drops that lane with a
// warning and the layout goes on.
class CompositionLayout {
public:
    // A composition track being filled.
    struct Lane {
        int trackID = 0;
        QString name;          // what the warnings call it: "camera", "narration", "system audio"
        MediaTime end;         // filled with media or empty time up to here
        bool failed = false;   // an insertion failed; the lane is never written again
        bool inserted = false; // it holds real media, not only frozen frames
    };

    struct Screen {
        MediaTrackRef ref;
        MediaTimeRange range;
        MediaTime frameLength; // one frame: the first and last frame ranges last this long
    };

    CompositionLayout(Composition& composition, QStringList& warnings, Screen screen, int screenTrackID);

    void setCamera(int trackID, const CompositionSources::SourceTrack& camera);
    void addAudio(int trackID, const CompositionSources::SourceTrack& source, const QString& name);

    // Lays out the pieces in order, each after the holds due before it, then the remaining
    // holds. A map without pieces lays out nothing. Throws when the screen lane fails.
    void layOut(const TimeMap& map);

    MediaTime cursor() const { return cursor_; }
    const std::optional<Lane>& cameraLane() const { return cameraLane_; }
    const std::vector<Lane>& audioLanes() const { return audioLanes_; }

private:
    void layOutPiece(const TimeMap::Piece& piece);
    void insertHold(const TimeMap::Hold& hold);
    void insertRange(const MediaTimeRange& range, const MediaTrackRef& source, MediaTime at, Lane& lane);
    void insertStretched(const MediaTimeRange& range, const MediaTrackRef& source, MediaTime at,
                         MediaTime length, Lane& lane);
    // Runs `insertion` on a lane other than the screen's; a failure marks it failed and warns.
    template <typename Insertion> void tryOnLane(Lane& lane, Insertion&& insertion);
    void padTo(MediaTime time, Lane& lane);
    MediaTimeRange firstFrame() const { return {screen_.range.start, screen_.frameLength}; }
    MediaTimeRange lastFrame() const {
        return {screen_.range.end() - screen_.frameLength, screen_.frameLength};
    }

    Composition& composition_;
    QStringList& warnings_;
    Screen screen_;
    Lane screenLane_;
    std::optional<Lane> cameraLane_;
    std::optional<CompositionSources::SourceTrack> camera_;
    std::vector<Lane> audioLanes_;
    std::vector<CompositionSources::SourceTrack> audioSources_;
    MediaTime cursor_;
};

} // namespace vistrel
