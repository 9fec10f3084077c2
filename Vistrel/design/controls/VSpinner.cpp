#include "Vistrel/design/controls/VSpinner.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/VColor.h"

#include <QPainter>

namespace vistrel {

VSpinner::VSpinner(int side, QWidget* parent) : QWidget(parent) {
    setFixedSize(side, side);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    timer_.setInterval(50);
    connect(&timer_, &QTimer::timeout, this, [this] {
        angle_ = (angle_ + 30) % 360;
        update();
    });
}

void VSpinner::showEvent(QShowEvent* event) {
    timer_.start();
    QWidget::showEvent(event);
}

void VSpinner::hideEvent(QHideEvent* event) {
    timer_.stop();
    QWidget::hideEvent(event);
}

void VSpinner::paintEvent(QPaintEvent*) {
    const ThemePalette& palette = ThemeContext::of(this).palette;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double pen = width() >= 16 ? 2 : 1.5;
    const QRectF ring = QRectF(rect()).adjusted(pen, pen, -pen, -pen);
    painter.setPen(QPen(VColor::text.opacity(0.15).color(palette), pen));
    painter.drawEllipse(ring);
    painter.setPen(QPen(VColor::text.color(palette), pen, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(ring, -angle_ * 16, 100 * 16);
}

} // namespace vistrel
