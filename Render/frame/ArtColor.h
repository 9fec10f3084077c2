#pragma once

#include "VistrelCore/project/RGBAColor.h"

#include <QColor>

#include <algorithm>
#include <cmath>

namespace vistrel {

// A component clamped to 0...1; NaN counts as 0.
inline double artComponent(double value) {
    return std::isnan(value) ? 0.0 : std::clamp(value, 0.0, 1.0);
}

inline QColor toQColor(const RGBAColor& color) {
    return QColor::fromRgbF(float(artComponent(color.r)), float(artComponent(color.g)),
                            float(artComponent(color.b)), float(artComponent(color.a)));
}

// The colour's red, green and blue with its alpha replaced by `alpha`.
inline QColor toQColor(const RGBAColor& color, double alpha) {
    return toQColor(RGBAColor{color.r, color.g, color.b, alpha});
}

} // namespace vistrel
