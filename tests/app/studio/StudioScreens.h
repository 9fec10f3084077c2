#pragma once

// Renders Studio widgets in a theme to pictures under the build folder ("studio-screens/") for
// review by eye, at two device pixels per point.

#include "VistrelCore/look/theme/ResolvedTheme.h"

#include <QImage>
#include <QString>

#include <vector>

class QWidget;

namespace vistrel::StudioScreens {

// The looks the pictures are taken in, dark and light: "midnight", "mono_white", "retro",
// "glass", and "midnight-compact".
std::vector<std::pair<QString, ResolvedTheme>> looks();

// Themes `widget` (a top-level widget without a theme of its own), lays it out at `width` (its
// size hint's width when 0) and renders it.
QImage render(QWidget* widget, const ResolvedTheme& theme, int width = 0);
// The same at `size` (held to the widget's minimum size).
QImage render(QWidget* widget, const ResolvedTheme& theme, QSize size);
// Writes the picture as "<name>.png" and returns whether it was written.
bool save(const QImage& image, const QString& name);

} // namespace vistrel::StudioScreens
