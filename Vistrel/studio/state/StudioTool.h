#pragma once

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

// The sheets an editor window presents over itself.
enum class StudioSheet {
    exportVideo,
    exportAll,
    exportGIF,
    exportCaptions,
    share,
    guide,
    privacy,
    clips,
    voiceover,
    shortcuts,
    tour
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
const std::vector<Group>& groups();
// The sheet a tool also presents when opened (guide, privacy, clips).
std::optional<StudioSheet> sheet(StudioTool tool);

} // namespace StudioTools

namespace StudioSheets {
QString rawValue(StudioSheet sheet);
// The sheet's title as its window shows it.
QString title(StudioSheet sheet);
} // namespace StudioSheets

} // namespace vistrel
