#pragma once

// The product's own colours: brand violet, coral, ink and yellow, and the violet-to-coral
// gradient that runs from the top-left to the bottom-right corner.

#include <QColor>
#include <QLinearGradient>

namespace vistrel::BrandColors {

inline const QColor violet{108, 59, 255}; // #6C3BFF
inline const QColor coral{255, 92, 122};  // #FF5C7A
inline const QColor ink{15, 18, 34};      // #0F1222
inline const QColor yellow{0xF3, 0xCF, 0x3A};

// The brand gradient across `rect`.
QLinearGradient gradient(const QRectF& rect);

} // namespace vistrel::BrandColors
