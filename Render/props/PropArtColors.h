#pragma once

// The colours of prop art: fixed hexadecimal colours, the prop colour at a share of its alpha,
// and the text colour that reads on a coloured ground. All are sRGB.

#include "VistrelCore/project/RGBAColor.h"

#include <QColor>
#include <QString>

#include <vector>

namespace vistrel::PropArt {

// The colour of `hex` ("#RRGGBB") with its alpha multiplied by `alpha`.
QColor color(const QString& hex, double alpha = 1);
// `rgba` with its alpha multiplied by `alpha`.
QColor color(const RGBAColor& rgba, double alpha = 1);
std::vector<QColor> colors(const std::vector<RGBAColor>& rgba);

// Dark ink ("#1A1206") on a light ground, white on a dark one: the ground's luminance
// 0.2126 r + 0.7152 g + 0.0722 b of its stored components is compared with 0.55.
QColor textColor(double red, double green, double blue);
inline QColor textColor(const RGBAColor& ground) { return textColor(ground.r, ground.g, ground.b); }

} // namespace vistrel::PropArt
