#include "Vistrel/design/controls/VCard.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"

#include <QPainter>

#include <cmath>

namespace vistrel {

VCard::VCard(const VCardLook& look, QWidget* parent) : QWidget(parent), m_look(look) {
    setObjectName(QStringLiteral("card"));
    applyMargins();
}

void VCard::setLook(const VCardLook& look) {
    m_look = look;
    applyMargins();
    update();
}

int VCard::shadowRoom(const ResolvedTheme& theme) {
    return int(std::ceil(theme.style.hardShadow));
}

QPen VCard::outlinePen(const VCardLook& look, const ResolvedTheme& theme) {
    const ThemePalette& p = theme.palette;
    const double width = theme.style.outlineWidth;
    if (look.dashed) {
        QPen pen(VColor::line.color(p), width, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
        // Dash lengths are in pen widths.
        pen.setDashPattern({5 / width, 4 / width});
        pen.setMiterLimit(10);
        return pen;
    }
    if (look.selected) return QPen(VColor::gold.color(p), std::max(width, 2.0));
    return QPen(VColor::line.color(p), width);
}

void VCard::paint(QPainter& painter, const QRectF& rect, const VCardLook& look, const ResolvedTheme& theme,
                  bool reduceTransparency) {
    const QRectF box = look.dashed ? rect : rect.adjusted(0, 0, -shadowRoom(theme), -shadowRoom(theme));
    const double radius = ThemeMetrics::radius(theme, look.radius);
    const QPainterPath shape = ThemePainting::rounded(box, radius);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (!look.dashed) ThemePainting::hardShadow(painter, shape, theme);
    ThemePainting::materialBacking(painter, shape, theme, reduceTransparency);
    painter.setPen(Qt::NoPen);
    painter.setBrush(look.fill.color(theme.palette));
    painter.drawPath(shape);
    ThemePainting::strokeInside(painter, box, radius, outlinePen(look, theme));
    painter.restore();
}

void VCard::applyMargins() {
    const int room = m_look.dashed ? 0 : shadowRoom(ThemeContext::of(this));
    setContentsMargins(0, 0, room, room);
}

bool VCard::event(QEvent* event) {
    if (event->type() == ThemeContext::themeChangedEvent() || event->type() == QEvent::ParentChange) applyMargins();
    return QWidget::event(event);
}

void VCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paint(painter, rect(), m_look, ThemeContext::of(this), ThemeContext::reduceTransparency(this));
}

} // namespace vistrel
