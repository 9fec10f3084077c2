#include "Render/composition/VideoComposition.h"

#include "Render/frame/RenderScene.h"
#include "Render/composition/CompositionBuilder.h"
#include "Render/composition/SceneFrameRenderer.h"
#include "Render/imageops/ImageLimits.h"

#include <algorithm>
#include <cmath>

namespace vistrel {

namespace {

constexpr int kMinFrameRate = 1;
constexpr int kMaxFrameRate = 240;

// A side of the black picture that stands in for a missing screen frame.
int blankSide(std::int64_t pixels) {
    return int(std::clamp<std::int64_t>(pixels, 2, imageops::kMaxImageSide));
}

} // namespace

MediaTime VideoComposition::frameTime(std::int64_t index) const {
    const std::int64_t scaled = index * MediaTime::kTicksPerSecond;
    // Halves away from zero, in integers.
    const std::int64_t ticks =
        (scaled + (scaled >= 0 ? framesPerSecond / 2 : -(framesPerSecond / 2))) / framesPerSecond;
    return MediaTime::fromTicks(ticks);
}

std::int64_t VideoComposition::frameCount(MediaTime duration) const {
    if (duration <= MediaTime()) return 0;
    // Frames whose exact start index / fps lies before the duration.
    return (duration.ticks() * framesPerSecond + MediaTime::kTicksPerSecond - 1) / MediaTime::kTicksPerSecond;
}

std::int64_t VideoComposition::frameIndex(MediaTime duration, double seconds) const {
    const std::int64_t count = frameCount(duration);
    if (count <= 0) return 0;
    // Frame times are rounded to whole ticks, so the index is found on the tick grid.
    const double finite = std::isfinite(seconds) ? std::max(0.0, seconds) : 0.0;
    const std::int64_t ticks = MediaTime::fromSeconds(finite).value_or(MediaTime()).ticks();
    std::int64_t index = std::int64_t(std::floor(double(ticks) * framesPerSecond / MediaTime::kTicksPerSecond));
    index = std::clamp<std::int64_t>(index, 0, count - 1);
    while (index + 1 < count && frameTime(index + 1).ticks() <= ticks) ++index;
    while (index > 0 && frameTime(index).ticks() > ticks) --index;
    return index;
}

namespace CompositionBuilder {

VideoComposition makeVideoComposition(const RenderSceneInputs& scene, MediaTime duration, double renderWidth,
                                      double renderHeight, int frameRate, bool hasCamera,
                                      const OutputFrameRendererFactory& frameRendererFactory) {
    VideoComposition video;
    video.renderSize =
        QSize(evenPixels(renderWidth), evenPixels(renderHeight));
    video.framesPerSecond = std::clamp(frameRate, kMinFrameRate, kMaxFrameRate);
    VideoComposition::Instruction& instruction = video.instruction;
    instruction.timeRange = {MediaTime(), duration};
    instruction.requiredSourceTrackIDs = {VideoComposition::kScreenTrackID};
    if (hasCamera) {
        instruction.requiredSourceTrackIDs.push_back(VideoComposition::kCameraTrackID);
        instruction.cameraTrackID = VideoComposition::kCameraTrackID;
    }
    instruction.renderer = frameRendererFactory ? frameRendererFactory(scene, video.renderSize)
                                                : makeSceneFrameRenderer(scene, video.renderSize);
    instruction.blankScreenSize =
        QSize(blankSide(scene.project.capture.pixelWidth), blankSide(scene.project.capture.pixelHeight));
    return video;
}

} // namespace CompositionBuilder

} // namespace vistrel
