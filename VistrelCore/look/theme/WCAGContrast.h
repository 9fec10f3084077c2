#pragma once

// Relative luminance and contrast ratio as the Web Content Accessibility Guidelines 2.0 define
// them, with the compositing needed to measure translucent palette tokens as they appear.

#include "VistrelCore/project/RGBAColor.h"

#include <QString>

namespace vistrel::WCAGContrast {

// The guideline's level AA minimums for ordinary and for large text.
inline constexpr double minimumTextRatio = 4.5;
inline constexpr double minimumLargeRatio = 3.0;

// Of sRGB components 0...1; 0 for black, 1 for white.
double luminance(double red, double green, double blue);

// 1 (no contrast) to 21 (black on white), whichever colour comes first. Alphas are ignored.
double ratio(const RGBAColor& first, const RGBAColor& second);

// `colour` laid over `background` at `opacity`; neither colour's own alpha is consulted.
RGBAColor composite(const RGBAColor& colour, double opacity, const RGBAColor& background);
// The hex colour laid over `background` at `opacity` times the colour's own alpha.
RGBAColor composite(const QString& hex, double opacity, const RGBAColor& background);

// A token as seen on screen: the background (with its alpha) over black, the foreground (at
// `opacity` times its alpha) over that.
double ratio(const QString& foregroundHex, const QString& backgroundHex, double opacity);

} // namespace vistrel::WCAGContrast
