#include "Vistrel/design/controls/VColorWell.h"

#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/VColor.h"

#include <QPainter>

namespace vistrel {

VColorWell::VColorWell(const QString& name, QWidget* parent) : QAbstractButton(parent) {
    setFixedSize(22, 17);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(name);
    setToolTip(name);
}

void VColorWell::setColor(const RGBAColor& color) {
    if (color == color_) return;
    color_ = color;
    update();
}

void VColorWell::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ThemePainting::rainbowGradient(box.center()));
    painter.drawRoundedRect(box, box.height() / 2, box.height() / 2);
    painter.setBrush(toQColor(color_));
    const QRectF inner = box.adjusted(3, 3, -3, -3);
    painter.drawRoundedRect(inner, inner.height() / 2, inner.height() / 2);
}

} // namespace vistrel
