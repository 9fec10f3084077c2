#include "Vistrel/design/theme/BrandColors.h"

namespace vistrel::BrandColors {

QLinearGradient gradient(const QRectF& rect) {
    QLinearGradient result(rect.topLeft(), rect.bottomRight());
    result.setColorAt(0, violet);
    result.setColorAt(1, coral);
    return result;
}

} // namespace vistrel::BrandColors
