#include "Vistrel/design/theme/StudioLook.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"

#include <QPainter>

#include <cmath>

namespace vistrel::StudioLook {

QColor color(const QWidget* widget, const VColor& color) {
    return color.color(ThemeContext::of(widget).palette);
}

double radius(const QWidget* widget, double nominal) {
    return ThemeMetrics::radius(ThemeContext::of(widget), nominal);
}

int densityScaled(const QWidget* widget, double nominal) {
    return int(ThemeMetrics::densityScaled(ThemeContext::of(widget), nominal));
}

void face(QPainter& painter, const QRectF& rect, double radius, const QColor& fill, const QColor& border,
          double borderWidth) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(ThemePainting::rounded(rect, radius));
    if (borderWidth > 0) ThemePainting::strokeInside(painter, rect, radius, QPen(border, borderWidth));
    painter.restore();
}

} // namespace vistrel::StudioLook
