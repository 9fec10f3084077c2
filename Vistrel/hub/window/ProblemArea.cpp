#include "Vistrel/hub/window/ProblemArea.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeMetrics.h"

#include <QPainter>
#include <QPainterPath>

namespace vistrel {

ProblemArea::ProblemArea(int height, QWidget* parent) : QWidget(parent) { setFixedHeight(height); }

void ProblemArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ResolvedTheme& theme = ThemeContext::of(this);
    const double radius = ThemeMetrics::radius(theme, 9);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), radius, radius);
    painter.fillPath(shape, VColor::gold.opacity(0.08).color(theme.palette));
}

} // namespace vistrel
