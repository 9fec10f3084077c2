#pragma once

#include <QString>

#include <array>
#include <optional>

namespace vistrel {

// The shot editor's tools, in the order the tool rail shows them.
enum class ShotTool { select, arrow, box, step, text, highlight, blur, spotlight, crop, copyText };

inline constexpr std::array kAllShotTools = {ShotTool::select, ShotTool::arrow,     ShotTool::box,  ShotTool::step,
                                             ShotTool::text,   ShotTool::highlight, ShotTool::blur, ShotTool::spotlight,
                                             ShotTool::crop,   ShotTool::copyText};

namespace ShotTools {
// "select", "arrow", … ; what settings and identifiers use.
QString identifier(ShotTool tool);
QString title(ShotTool tool);
// One line on how the tool is used.
QString hint(ShotTool tool);
// The key shown beside the tool: "V", "A", … ; the copy-text tool's "Ctrl+Shift+T".
QString shortcutLabel(ShotTool tool);
// The tool a typed one-letter key chooses ("v", "a", "r", …, lower case only); none for
// anything else, so copy-text has no single key.
std::optional<ShotTool> fromShortcutKey(const QString& key);
} // namespace ShotTools

} // namespace vistrel
