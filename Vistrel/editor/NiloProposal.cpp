#include "Vistrel/editor/NiloProposal.h"

#include "VistrelCore/planner/NiloPreview.h"

namespace vistrel {

NiloProposal NiloProposal::from(const NiloPreview& preview) {
    return {preview.project,      preview.shownCuts,    preview.zoomsAdded,
            preview.zoomsRemoved, preview.zoomsChanged, preview.zoomsAngled};
}

Project NiloProposal::previewProject(const Project& live) const {
    Project shown = project;
    if (shown.cards) {
        // Card lengths change the time map, so they come from the live project; texts and the
        // design are the plan's.
        const VideoCards timing = live.cards.value_or(VideoCards::defaults());
        VideoCards& cards = *shown.cards;
        cards.title.enabled = timing.title.enabled;
        cards.title.duration = timing.title.duration;
        if (cards.chapters.mode == ChapterCardMode::pause || timing.chapters.mode == ChapterCardMode::pause) {
            cards.chapters.enabled = timing.chapters.enabled;
            cards.chapters.mode = timing.chapters.mode;
            cards.chapters.duration = timing.chapters.duration;
            shown.meta.chapters = live.meta.chapters;
        }
        cards.end.enabled = timing.end.enabled;
        cards.end.duration = timing.end.duration;
    }
    shown.timeline.trimStart = live.timeline.trimStart;
    shown.timeline.trimEnd = live.timeline.trimEnd;
    shown.timeline.cuts = live.timeline.cuts;
    shown.timeline.speeds = live.timeline.speeds;
    shown.timeline.splits = live.timeline.splits;
    if (live.transcript) shown.transcript = live.transcript;
    shown.media = live.media;
    shown.audio = live.audio;
    return shown;
}

} // namespace vistrel
