#pragma once

#include "Vistrel/editor/StudioSheet.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace vistrel {

// The side panel's tabs.
enum class StudioTab { nilo, story, tools, props };

// The tool panels of the side panel's Tools tab. Stored values are append-only.
enum class StudioTool {
    frame,
    cursor,
    keys,
    brand,
    cut,
    zoom,
    layout,
    camera,
    audio,
    captions,
    guide,
    privacy,
    clips,
    overlays,
    project
};

namespace StudioTools {

struct Group {
    QString title;
    std::vector<StudioTool> tools;
};

// The case name, also the tool's id.
QString rawValue(StudioTool tool);
QString title(StudioTool tool);
// The symbol name the Studio draws for the tool.
QString icon(StudioTool tool);
QString summary(StudioTool tool);
// The four titled groups of the tool strip, in order; overlays and project belong to none.
std::vector<Group> groups();
// The sheet a tool also presents when opened (guide, privacy, clips).
std::optional<StudioSheet> sheet(StudioTool tool);

} // namespace StudioTools

} // namespace vistrel
