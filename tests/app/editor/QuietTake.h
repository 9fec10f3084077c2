#pragma once

// A 20 s recording whose narration is quiet from 4 s to 8 s, for the pause searches' tests.

#include "EditorFixture.h"

#include <memory>

namespace vistrel {

// Levels with one long quiet stretch from 4 s to 8 s of a 20 s recording.
inline AudioLevels quietMiddle() {
    AudioLevels levels;
    levels.duration = 20;
    levels.peaks.assign(200, 0.5f);
    for (int i = 40; i < 80; ++i) levels.peaks[static_cast<std::size_t>(i)] = 0.0f;
    return levels;
}

// The fixture's project as a 20 s recording with no transcript and no edits.
inline std::unique_ptr<EditorModel> openWithoutTranscript(EditorFixture& fixture) {
    auto model = fixture.open();
    model->document().edit("Clear", EditorDocument::retime, [](Project& p) {
        p.transcript.reset();
        p.timeline = Timeline();
        p.sourceDuration = 20;
    });
    return model;
}

} // namespace vistrel
