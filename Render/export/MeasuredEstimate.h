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

// One encoded span: its frames, the bytes of its file, the time its export took, and the time
// a frame took once the export was under way (0 when unknown).
struct SpanSample {
    std::int64_t frames = 0;
    std::int64_t bytes = 0;
    double seconds = 0;
    double frameSeconds = 0;
};

// A movie's span lasts as long as the encoder's distance between key frames, so it weighs whole
// groups of pictures as the export stores them. A GIF stores each frame as its change from the
// one before, so its spans can be short, and many: they follow the edit's motion more closely.
inline constexpr double kEstimateSpanSeconds = 2;
inline constexpr double kGIFSpanSeconds = 0.5;
inline constexpr std::int64_t kMostMovieSpans = 10;
inline constexpr std::int64_t kMostGIFSpans = 30;

enum class SpanKind { movie, gif };

// The spans sampled from an edit of `frames` frames at `fps`: the whole edit up to 15 seconds,
// else one span at its start and one in the middle of each of several equal parts of the rest
// (3 at least, at most 10 for a movie and 30 for a GIF), about a fifth of the edit in all. None
// for no frames.
std::vector<ExportSpan> estimateSpans(std::int64_t frames, int fps, SpanKind kind = SpanKind::movie);

// The whole edit of `frames` frames from its samples, the first of which starts the edit: that
// one counts as itself (it carries what only the start of an export has: the GIF's full first
// picture, building the composition, the encoder's start-up), the others give the rate of the
// rest: bytes per frame, and the time a frame takes under way where known. Sizes are held to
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
