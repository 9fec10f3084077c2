#pragma once

#include "Render/composition/BuiltComposition.h"
#include "VistrelCore/project/ProjectPackage.h"

#include <utility>

namespace vistrel {

// Turns a project into its composition: the kept pieces of the recording laid end to end at
// their speeds, card holds filled with frozen frames, the camera and the recorded sound cut the
// same way. Only the screen recording is required; every other recording that is missing,
// unreadable or unusable is left out with a warning.
//
// Stateless; every call may run on any thread, several at once. The calls read media files and
// may take a while: run them off the user-interface thread.
namespace CompositionBuilder {

// Throws VistrelError::missingMedia when the screen file, its video track or its frames are
// missing, and MediaError when the screen file cannot be read. `frameRendererFactory` makes
// the renderer of the video composition; empty takes makeSceneFrameRenderer, which draws the
// project's look.
BuiltComposition build(const Project& project, const ProjectPackage& package, const InputLog& log,
                       double renderWidth, double renderHeight, int frameRate,
                       const OutputFrameRendererFactory& frameRendererFactory = {});

// A new scene and video composition for an edited project over an already built composition,
// without loading media: fits only a project whose time map and media files are those the
// composition was built from. Never fails.
std::pair<VideoComposition, RenderSceneInputs>
buildPreview(const BuiltComposition& built, const Project& project, const ProjectPackage& package,
             const InputLog& log, double renderWidth, double renderHeight, int frameRate,
             const OutputFrameRendererFactory& frameRendererFactory = {});

// The video composition over `duration`: the render size made even (at least 2 pixels a side),
// the frame rate clamped to 1...240, BT.709 colour tags and one instruction naming the screen
// track and, with `hasCamera`, the camera track.
VideoComposition makeVideoComposition(const RenderSceneInputs& scene, MediaTime duration, double renderWidth,
                                      double renderHeight, int frameRate, bool hasCamera,
                                      const OutputFrameRendererFactory& frameRendererFactory = {});

} // namespace CompositionBuilder
} // namespace vistrel
