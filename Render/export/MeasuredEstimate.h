#pragma once

// An estimate of an export from what the export really does: a few short spans of the project's
// own frames are encoded at the chosen settings, by the exporters themselves, and their weight
// and encoding time are scaled to the whole edit. The table of ExportEstimate stays the upper
// bound of the size, and the answer wherever nothing can be measured.

#include "Render/export/ExportEstimate.h"
#include "Render/export/ExportSettings.h"
#include "Render/export/ExportSpan.h"
#include "VistrelCore/project/Project.h"
#include "VistrelCore/project/ProjectPackage.h"

#include <cstdint>
#include <stop_token>
#include <vector>

namespace vistrel::Exporter {

// One encoded span: its frames, the bytes of its file and the time its export took.
struct SpanSample {
    std::int64_t frames = 0;
    std::int64_t bytes = 0;
    double seconds = 0;
};

// Each span lasts as long as the encoder's distance between key frames, so it weighs whole
// groups of pictures as the export stores them.
inline constexpr double kEstimateSpanSeconds = 2;

// The spans sampled from an edit of `frames` frames at `fps`: the whole edit when it is at most
// four spans long, else one span at its start and one around each of its thirds. None for no
// frames.
std::vector<ExportSpan> estimateSpans(std::int64_t frames, int fps);

// The whole edit of `frames` frames from its samples, the first of which starts the edit: that
// one counts as itself (it carries what only the start of a file has: the GIF's full first
// picture, the encoder's start-up), the others give the rate of the rest. Sizes are held to
// `upperBound`. A single sample of every frame is the answer itself.
ExportEstimate scaleSamples(const std::vector<SpanSample>& samples, std::int64_t frames, std::int64_t upperBound);

// The frames an export of `project` with `settings` writes, at the rate it writes them.
struct ExportFrames {
    std::int64_t count = 0;
    int fps = 0;
};
ExportFrames exportFrames(const Project& project, const ExportSettings& settings);

// Encodes the sample spans of `project` into a temporary folder and scales them. Throws what the
// exporters throw (CancellationError on `stop`). Blocks for a few seconds' encoding: run it off
// the user-interface thread.
ExportEstimate measureEstimate(const Project& project, const ProjectPackage& package, const ExportSettings& settings,
                               std::stop_token stop = {});

} // namespace vistrel::Exporter
