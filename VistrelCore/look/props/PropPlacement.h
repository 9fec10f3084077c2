#pragma once

// Placing props where the presenter clicked: which recorded clicks survive the edit, what a
// click points at, where each kind of prop sits against that, and a whole series of step
// badges or rings over every kept click. Coordinates are fractions of the recorded picture
// (origin top left), times are recording seconds. Everything is a pure function of its inputs.

#include "VistrelCore/engine/TimeMap.h"
#include "VistrelCore/inputs/ClickEvent.h"
#include "VistrelCore/inputs/InputLog.h"
#include "VistrelCore/look/props/PropKind.h"
#include "VistrelCore/project/Annotation.h"
#include "VistrelCore/project/NRect.h"
#include "VistrelCore/project/RGBAColor.h"
#include "VistrelCore/project/TimeRange.h"

#include <QString>

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace vistrel {

class Project;

namespace PropPlacement {

// A duplicated prop is offset by this fraction of the crop's width and height.
inline constexpr double duplicateOffset = 0.03;

struct Placement {
    NRect rect;
    double start = 0; // recording seconds
    bool operator==(const Placement&) const = default;
};

// Indices into `log.clicks` of the left clicks whose time is kept by the edit, in time order
// (equal times keep their list order). `map` defaults to the project's time map.
std::vector<std::size_t> keptClicks(const InputLog& log, const Project& project,
                                    const std::optional<TimeMap>& map = std::nullopt);

// The element the click hit when its frame is usable (not tiny, not the whole picture), else a
// small square around the click point. `aspect` is the recording's width over height.
NRect target(const ClickEvent& click, double aspect);

// Width over height of the cropped picture; 16:9 when that is not a positive finite number.
double outputAspect(double cropWidth, double cropHeight, double aspect);

// Where a prop of `kind` goes for `click`, and when it comes on (a little before the click).
Placement place(const PropKind& kind, const ClickEvent& click, const NRect& crop, double aspect);

// One new prop of kind `id` for each kept click that has none of that kind yet, in click-time
// order; step badges are numbered by the click's place among the kept clicks. Empty for an id
// the catalogue does not know.
std::vector<Annotation> stepProps(const QString& id, const Project& project, const InputLog& log,
                                  const RGBAColor& color);

// The left click whose hit area (its target grown a little) contains `point` and whose time is
// nearest `time`, among those `isKept` accepts; the earlier in the list on a tie.
std::optional<std::size_t> click(const NPoint& point, double time, const std::vector<ClickEvent>& clicks,
                                 double aspect, const std::function<bool(double)>& isKept);

// The rectangle of a new prop of `kind` centred on `centre` (fractions of the crop), kept
// inside the crop.
NRect rect(const PropKind& kind, const NPoint& centre, const NRect& crop, double aspect);

// A new prop annotation with the kind's defaults; the text falls back to the kind's sample text.
Annotation makeProp(const QString& id, const std::optional<QString>& text, std::optional<std::size_t> click,
                    const TimeRange& range, const NRect& rect, const RGBAColor& color);

} // namespace PropPlacement
} // namespace vistrel
