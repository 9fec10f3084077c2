#include "Vistrel/design/controls/PanelSurface.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"

#include <QPainter>
#include <QScrollArea>

namespace vistrel {

PanelSurface::PanelSurface(const Look& look, QWidget* parent) : QWidget(parent), look_(look) {}

QScrollArea* PanelSurface::scrollArea(QWidget* parent) {
    auto* scroll = new QScrollArea(parent);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The surface under it shows through: no frame, no background of its own.
    QPalette palette = scroll->palette();
    palette.setColor(QPalette::Window, Qt::transparent);
    palette.setColor(QPalette::Base, Qt::transparent);
    scroll->setPalette(palette);
    scroll->setAutoFillBackground(false);
    scroll->viewport()->setPalette(palette);
    scroll->viewport()->setAutoFillBackground(false);
    return scroll;
}

bool PanelSurface::event(QEvent* event) {
    if (event->type() == ThemeContext::themeChangedEvent()) update();
    return QWidget::event(event);
}

void PanelSurface::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ResolvedTheme& theme = ThemeContext::of(this);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = ThemeMetrics::radius(theme, look_.radius);
    painter.fillPath(ThemePainting::rounded(box, radius), look_.fill.color(theme.palette));
    ThemePainting::strokeInside(painter, box, radius, QPen(look_.outline.color(theme.palette), theme.style.outlineWidth));
}

} // namespace vistrel
