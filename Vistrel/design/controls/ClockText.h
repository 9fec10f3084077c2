#pragma once

#include "VistrelCore/project/RGBAColor.h"

#include <QColor>
#include <QString>

namespace vistrel {

// Minutes and seconds of a time in seconds ("1:01", "62:05"), with the tenth cut off after a
// point when `showsTenths` ("1:01.9"). Negative and not-a-number times read as 0; times too
// long for whole seconds in 64 bits (infinity included) are held at the largest that fit.
QString clockText(double seconds, bool showsTenths = false);

// A colour's sRGB red, green, blue and alpha, 0...1; an invalid colour gives opaque black.
RGBAColor srgbComponents(const QColor& color);

} // namespace vistrel
