#pragma once

#include "Vistrel/studio/state/StudioTool.h"

#include "Render/frame/PreviewTargets.h"

#include <QPainterPath>

#include <optional>

namespace vistrel {

// What a click on the video edits, and the outline of what the open tool edits. Pure.
namespace StageToolTarget {

// The tool that edits what a click landed on.
StudioTool tool(PreviewTargets::Hit hit);
// The outline drawn around the Cursor, Camera or Captions tool's target, in stage points; empty
// for other tools or a target the frame lacks.
QPainterPath outline(StudioTool tool, const PreviewTargets& targets, double scale);

} // namespace StageToolTarget

} // namespace vistrel
