// A frame's description: the conditions under which renderFrame draws nothing that moves
// besides what FrameDescription holds, and the values it holds, taken from the passes' own
// lookups.

#include "Render/frame/ClickMarks.h"
#include "Render/frame/FrameRenderer.h"

#include <algorithm>

namespace vistrel {
namespace {

bool showsAt(const TimeRange& range, double seconds) {
    return range.start <= seconds && seconds < range.end;
}

} // namespace

std::optional<FrameDescription> FrameRenderer::description(double outputSeconds) const {
    const RenderScene& scene = *scene_;
    const Project& project = scene.project();
    const Look& look = project.look();
    const double seconds = scene.timeMap().sourceTime(outputSeconds);
    if (scene.looks(seconds)) return std::nullopt;
    if (scene.fullScreenCardCover(outputSeconds) > 0 || !scene.cards(outputSeconds).empty())
        return std::nullopt;
    if (scene.joinFade(seconds) > 0) return std::nullopt;
    const RenderScene::LayoutState layout = scene.layout(seconds);
    if (!(layout.progress >= 1 || layout.from == layout.to)) return std::nullopt;
    if (screenTilt(seconds, geometry(layout.to), 1)) return std::nullopt;
    const auto shows = [seconds](const auto& item) { return showsAt(item.range, seconds); };
    if (std::any_of(project.timeline.masks.begin(), project.timeline.masks.end(), shows) ||
        std::any_of(project.timeline.annotations.begin(), project.timeline.annotations.end(), shows))
        return std::nullopt;
    const double clickSpan = ClickMarks::duration(look.cursor.clickEffect);
    if (clickSpan > 0 && !scene.clicks(seconds, clickSpan).empty()) return std::nullopt;

    FrameDescription d;
    d.layout = layout.to;
    d.camera = scene.camera().value(seconds).value_or(CameraState::identity);
    if (look.motionBlur)
        d.cameraBefore = scene.camera()
                             .value(std::max(seconds - kMotionBlurLookBack, 0.0))
                             .value_or(CameraState::identity);
    d.cursor = cursorState(seconds);
    d.caption = captionRequest(outputSeconds);
    d.key = keyOverlay(seconds);
    if (const auto& logo = scene.logoImage(); logo && !logo->isNull())
        d.logoAlpha = look.brand.logoOpacity * logoFade(outputSeconds);
    return d;
}

} // namespace vistrel
