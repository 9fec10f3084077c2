#pragma once

// The block colours of the editor timeline's layout and overlay lanes, and the greys that stand
// in for them in the black-and-white palettes.

#include <QString>

#include <array>

namespace vistrel::TimelineLaneColors {

inline const QString layout = QStringLiteral("#AC601B");  // layout lane
inline const QString blur = QStringLiteral("#5A6B8C");    // privacy blur blocks of the overlays lane
inline const QString overlay = QStringLiteral("#3678B4"); // annotation and prop blocks of the overlays lane
inline const std::array<QString, 3> all = {layout, blur, overlay};

// The grey of a lane colour, matched exactly (case included); a colour that is not a lane
// colour gets the layout lane's grey.
QString monoGrey(const QString& laneHex);

} // namespace vistrel::TimelineLaneColors
