#pragma once

// The kit's typefaces per theme family, at pixel sizes: the interface sans, the condensed face
// (DejaVu Sans Condensed), the monospaced face and a pixel face that falls back to the
// monospaced one. Faces come from the render library's font map or the Debian packages beside
// it. Main thread only.

#include "VistrelCore/look/theme/ResolvedTheme.h"

#include <QFont>

#include <optional>

namespace vistrel::ThemeFonts {

using Family = ThemeStyle::FontFamily;

// The font of `family` at `pixelSize` (rounded to whole pixels) and `weight`. The pixel family
// ignores the weight when its face is installed; its fallback, the monospaced face, turns
// regular into medium.
QFont font(Family family, double pixelSize, QFont::Weight weight = QFont::Normal);

// The theme's label font at a nominal size: the size is scaled by the label family's factor
// (system 0.9, condensed 1, mono and pixel 0.84) and rounded half away from zero; the theme's
// label tracking is applied.
QFont labelFont(const ResolvedTheme& theme, double size, QFont::Weight weight = QFont::Normal);
// The same for the shared store's theme outside the main window.
QFont themeLabel(double size, QFont::Weight weight = QFont::Normal);
double labelSizeFactor(Family family);
// Ideographs and kana lose their strokes below 10 pixels, where Latin capitals still read: the
// size for `text`, at least 10 when it holds them.
double readableSize(const QString& text, double pixelSize);

// The first pixel face found in the application's fonts folder (Silkscreen, then VT323),
// registered on first need; none when no such face ships.
std::optional<QString> pixelFontFamily();
// Where the application looks for its own font files: "fonts" in its data folder beside the
// executable (../share/vistrel/fonts).
QString bundledFontsFolder();

} // namespace vistrel::ThemeFonts
