#include "Vistrel/editor/document/UndoSizeEstimate.h"

#include "VistrelCore/project/Project.h"

namespace vistrel {

std::int64_t undoSizeEstimate(const Project& project) {
    std::int64_t size = 4000;
    if (project.transcript) size += 160 * static_cast<std::int64_t>(project.transcript->words.size());
    const Timeline& timeline = project.timeline;
    size += 200 * static_cast<std::int64_t>(timeline.cuts.size() + timeline.speeds.size() + timeline.zooms.size() +
                                            timeline.annotations.size() + timeline.layouts.size());
    for (const PrivacyMask& mask : timeline.masks) {
        size += 200;
        if (mask.track) size += 80 * static_cast<std::int64_t>(mask.track->size());
    }
    if (project.guide) size += 400 * static_cast<std::int64_t>(project.guide->steps.size());
    if (project.voiceover) size += 200 * static_cast<std::int64_t>(project.voiceover->lines.size());
    if (project.captionTranslations) {
        for (const CaptionTranslation& translation : *project.captionTranslations)
            size += 200 * static_cast<std::int64_t>(translation.lines.size());
    }
    return size;
}

} // namespace vistrel
