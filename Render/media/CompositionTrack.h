#pragma once

#include "Render/media/MediaInfo.h"
#include "Render/media/MediaTime.h"

#include <QString>

#include <optional>
#include <vector>

namespace vistrel {

// One stream of one media file, as a composition names its sources.
struct MediaTrackRef {
    QString path;
    int streamIndex = -1;
    bool operator==(const MediaTrackRef&) const = default;
};

// A stretch of a composition track: a range of a source stream laid over a range of output
// time (stretched or squeezed when the two lengths differ), or empty time.
struct CompositionSegment {
    std::optional<MediaTrackRef> source; // none: empty time
    MediaTimeRange sourceRange;          // on the source's own time line; zero for empty time
    MediaTimeRange outputRange;

    bool isEmpty() const { return !source; }
    // The source time shown at `output` (inside outputRange), mapped linearly and rounded down,
    // so it stays inside sourceRange: a one-frame range stretched over seconds keeps showing
    // that frame.
    MediaTime sourceTime(MediaTime output) const;

    bool operator==(const CompositionSegment&) const = default;
};

// One track of a composition: segments laid end to end from output time zero, without gaps.
// Edits insert, pad and retime; look-ups by output time halve the segment list.
class CompositionTrack {
public:
    CompositionTrack(int trackID, MediaKind kind) : trackID_(trackID), kind_(kind) {}

    int trackID() const { return trackID_; }
    MediaKind kind() const { return kind_; }
    const std::vector<CompositionSegment>& segments() const { return segments_; }
    // Output time up to which the track holds media or empty time.
    MediaTime end() const;

    // Inserts `range` of `source` at output time `at`; what lay at or after `at` moves on by the
    // range's length, and a gap before `at` is filled with empty time. Nothing happens for an
    // empty range; a negative `at` throws MediaError.
    void insertTimeRange(const MediaTimeRange& range, const MediaTrackRef& source, MediaTime at);
    // Inserts empty time over `range` (same rules).
    void insertEmptyTimeRange(const MediaTimeRange& range);
    // Retimes the output stretch `range` to last `duration`; what follows moves by the change.
    // A zero duration removes the stretch; a range beyond the end or a negative duration
    // changes nothing.
    void scaleTimeRange(const MediaTimeRange& range, MediaTime duration);

    // The segment whose output range contains `output`; none outside the track.
    const CompositionSegment* segmentAt(MediaTime output) const;

    bool operator==(const CompositionTrack&) const = default;

private:
    void insert(CompositionSegment segment);
    // Makes `output` a segment boundary; answers the index of the segment that starts there
    // (segments_.size() at or after the end).
    std::size_t splitAt(MediaTime output);

    int trackID_;
    MediaKind kind_;
    std::vector<CompositionSegment> segments_;
};

} // namespace vistrel
