#include "Vistrel/design/art/StudioReactorDot.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/VColor.h"

#include <QConicalGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>

namespace vistrel {

namespace {

QColor shown(QColor color, bool grey) {
    if (!grey) return color;
    const int level = qGray(color.rgb());
    return QColor(level, level, level, color.alpha());
}

} // namespace

StudioReactorDot::StudioReactorDot(double size, QWidget* parent) : QWidget(parent), size_(size) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

int StudioReactorDot::glowRoom(double size) {
    return int(std::ceil(0.5 * size));
}

QSize StudioReactorDot::sizeHint() const {
    const int side = int(std::ceil(size_)) + 2 * glowRoom(size_);
    return {side, side};
}

void StudioReactorDot::paint(QPainter& painter, QPointF center, double size, const ResolvedTheme& theme) {
    const ThemePalette& p = theme.palette;
    const bool grey = theme.theme() == AppTheme::mono;
    const QRectF box(center.x() - size / 2, center.y() - size / 2, size, size);
    QPainterPath circle;
    circle.addEllipse(box);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    ThemePainting::softShadow(painter, circle, shown(VColor::gold.opacity(0.6).color(p), grey), 0.5 * size);
    // Qt's conical gradient runs counter-clockwise from its angle; the dot's colours run
    // clockwise from the right, so they are laid out from the far end.
    QConicalGradient conic(center, 0);
    conic.setColorAt(0, shown(VColor::gold.color(p), grey));
    conic.setColorAt(1.0 / 3, shown(VColor::violet.color(p), grey));
    conic.setColorAt(2.0 / 3, shown(VColor::coral.color(p), grey));
    conic.setColorAt(1, shown(VColor::gold.color(p), grey));
    painter.setPen(Qt::NoPen);
    painter.setBrush(conic);
    painter.drawPath(circle);
    QRadialGradient core(center, 0.3 * size);
    core.setColorAt(0, shown(Qt::white, grey));
    core.setColorAt(0.25, shown(Qt::white, grey));
    core.setColorAt(0.52, shown(hexColor(QStringLiteral("#FFC9A0")), grey));
    core.setColorAt(0.95, shown(hexColor(QStringLiteral("#FF7A8E")), grey));
    core.setColorAt(1, Qt::transparent);
    painter.setBrush(core);
    painter.drawPath(circle);
    painter.restore();
}

void StudioReactorDot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paint(painter, QRectF(rect()).center(), size_, ThemeContext::of(this));
}

} // namespace vistrel
