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
// The symbol of the tool's button on the rail.
QString symbol(ShotTool tool);
// Where the rail divides its tools: those before this one are the marking tools.
inline constexpr ShotTool kFirstOfSecondGroup = ShotTool::blur;
// One line on how the tool is used.
QString hint(ShotTool tool);
// The key shown beside the tool: "V", "A", … ; the copy-text tool's "Ctrl+Shift+T".
QString shortcutLabel(ShotTool tool);
// The tool a typed one-letter key chooses ("v", "a", "r", …, lower case only); none for
// anything else, so copy-text has no single key.
std::optional<ShotTool> fromShortcutKey(const QString& key);
} // namespace ShotTools

} // namespace vistrel
