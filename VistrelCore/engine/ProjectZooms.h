#pragma once

// What the editor and the renderer ask of a project's zooms.

#include "VistrelCore/inputs/ClickEvent.h"
#include "VistrelCore/project/ZoomSegment.h"

#include <span>
#include <vector>

namespace vistrel {

class Project;

namespace ProjectZooms {

// The timeline's zooms, or none while the project's zooms are paused.
std::vector<ZoomSegment> renderedZooms(const Project& project);

// The project as it is drawn: its timeline has no zooms while zooms are paused.
Project forRendering(const Project& project);

// The left clicks (in time order) that survive the edit and lie in no zoom. A zoom covers
// start <= t < end, so a click on a zoom's end is left over.
std::vector<ClickEvent> clicksWithoutZoom(const Project& project, std::span<const ClickEvent> clicks);

} // namespace ProjectZooms

} // namespace vistrel
