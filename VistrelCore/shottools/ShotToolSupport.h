#pragma once

#include "VistrelCore/assistant/NiloArguments.h"
#include "VistrelCore/project/NRect.h"
#include "VistrelCore/shots/Shot.h"
#include "VistrelCore/shottools/ShotNiloContext.h"

#include <algorithm>
#include <optional>
#include <vector>

// What the shot tools share: the visible area, the scale and the text read so far.
namespace vistrel::ShotToolSupport {

// The part of the captured image the shot shows: its crop, else the whole image.
inline NRect visibleArea(const Shot& shot) {
    return shot.crop ? shot.crop->rect : NRect::unit;
}

// Pixels per point, never below a quarter, so that lengths in points stay visible.
inline double pointScale(const Shot& shot) {
    return std::max(shot.capture.scale, 0.25);
}

// The lines read on the shot; none before the text was read.
inline const std::vector<ShotTextLine>& textLines(const ShotNiloContext& context) {
    static const std::vector<ShotTextLine> none;
    return context.text ? *context.text : none;
}

// readText while the context has no text lines.
inline std::optional<ShotNiloService> needsText(const ShotNiloContext& context) {
    if (context.text) return std::nullopt;
    return ShotNiloService::readText;
}

inline QString textArgument(const NiloArguments& arguments, const char* name) {
    return arguments.text(QString::fromLatin1(name)).value_or(QString());
}

} // namespace vistrel::ShotToolSupport
