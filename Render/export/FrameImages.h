#pragma once

#include "Render/composition/OutputFrameRenderer.h"
#include "VistrelCore/project/Project.h"
#include "VistrelCore/project/ProjectPackage.h"

#include <QImage>

namespace vistrel::Exporter {

// The edited video's frame at `outputSeconds`, drawn at the canvas whose short side is `height`.
// Builds the project's whole composition at 30 frames a second and draws the frame of that grid
// which covers the time, as a 30 fps export shows it. A time past the end gives the
// frame 0.05 s before the end (0 for shorter edits); a negative time gives the first frame.
// Throws the composition build's errors, MediaError and CompositorError. Blocks: run it off the
// user-interface thread.
QImage frameImage(const Project& project, const ProjectPackage& package, int height, double outputSeconds,
                  const OutputFrameRendererFactory& frameRendererFactory = {});

// The screen recording's own frame at `sourceSeconds` (raised to 0, and no later than 0.05 s
// before the recording's end), without look, zoom or cut. With `maxSide` above 0 a larger frame
// is scaled down, aspect kept, to fit a square of that side. Throws MediaError.
QImage sourceFrameImage(const ProjectPackage& package, const Project& project, double sourceSeconds,
                        double maxSide);

} // namespace vistrel::Exporter
