#pragma once

#include "Render/media/CompositionTrack.h"

#include <vector>

namespace vistrel {

// An edit of media files: tracks identified by ID, each a sequence of source ranges and empty
// time on one output time line. A value: copies are independent, and a composition that is no
// longer edited may be read from any number of threads.
class Composition {
public:
    // Adds an empty track. `preferredTrackID` 0 lets the composition choose the next free ID;
    // a preferred ID already in use gives nothing.
    CompositionTrack* addTrack(MediaKind kind, int preferredTrackID);
    void removeTrack(int trackID);

    CompositionTrack* track(int trackID);
    const CompositionTrack* track(int trackID) const;
    const std::vector<CompositionTrack>& tracks() const { return tracks_; }

    // Retimes the output stretch `range` to `duration` on every track at once.
    void scaleTimeRange(const MediaTimeRange& range, MediaTime duration);
    // The end of the longest track.
    MediaTime duration() const;

    bool operator==(const Composition&) const = default;

private:
    std::vector<CompositionTrack> tracks_;
};

} // namespace vistrel
