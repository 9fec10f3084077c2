#include "VistrelCore/engine/ClipSuggestion.h"

#include "VistrelCore/library/RecordingPreset.h"
#include "VistrelCore/project/Project.h"

namespace vistrel {
namespace {

constexpr int kClipWordsPerLine = 4;

// Clips are made for phones: only the portrait aspects stay.
AspectRatio clipAspect(AspectRatio aspect) {
    return aspect == AspectRatio::r9x16 || aspect == AspectRatio::r4x5 ? aspect : AspectRatio::r9x16;
}

} // namespace

Project ClipSuggestion::makeProject(const Project& source, const RecordingPreset* preset) const {
    Project project = source;
    project.storedVersions.reset();
    project.storedCurrentVersionID.reset();
    if (preset)
        preset->apply(project);
    else
        project.updateLook([](Look& look) { look.aspect = AspectRatio::r9x16; });
    project.updateLook([](Look& look) { look.aspect = clipAspect(look.aspect); });

    project.timeline.trimStart = range.start;
    project.timeline.trimEnd = range.end;
    project.timeline.layouts.clear();

    project.captions.burnIn = project.transcript.has_value();
    project.captions.style = CaptionSettings::Style::karaoke;
    project.captions.maxWordsPerLine = kClipWordsPerLine;

    project.meta.title = title;
    project.meta.chapters.clear();

    if (project.cards) {
        project.cards->title.enabled = false;
        project.cards->chapters.enabled = false;
        project.cards->end.enabled = false;
    }
    return project;
}

} // namespace vistrel
