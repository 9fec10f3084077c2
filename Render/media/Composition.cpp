#include "Render/media/Composition.h"

#include <algorithm>

namespace vistrel {

CompositionTrack* Composition::addTrack(MediaKind kind, int preferredTrackID) {
    int trackID = preferredTrackID;
    if (trackID <= 0) {
        trackID = 1;
        while (track(trackID))
            ++trackID;
    } else if (track(trackID)) {
        return nullptr;
    }
    return &tracks_.emplace_back(trackID, kind);
}

void Composition::removeTrack(int trackID) {
    std::erase_if(tracks_, [&](const CompositionTrack& t) { return t.trackID() == trackID; });
}

CompositionTrack* Composition::track(int trackID) {
    const auto found =
        std::find_if(tracks_.begin(), tracks_.end(), [&](const auto& t) { return t.trackID() == trackID; });
    return found == tracks_.end() ? nullptr : &*found;
}

const CompositionTrack* Composition::track(int trackID) const {
    return const_cast<Composition*>(this)->track(trackID);
}

void Composition::scaleTimeRange(const MediaTimeRange& range, MediaTime duration) {
    for (CompositionTrack& t : tracks_)
        t.scaleTimeRange(range, duration);
}

MediaTime Composition::duration() const {
    MediaTime longest;
    for (const CompositionTrack& t : tracks_)
        longest = std::max(longest, t.end());
    return longest;
}

} // namespace vistrel
