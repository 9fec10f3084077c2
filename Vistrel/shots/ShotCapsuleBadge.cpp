#include "Vistrel/shots/ShotCapsuleBadge.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"

#include <QPainter>

#include <cmath>

namespace vistrel {

namespace {
QFont badgeFont() {
    QFont font = ThemeFonts::themeLabel(10, QFont::DemiBold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.4);
    return font;
}
} // namespace

ShotCapsuleBadge::ShotCapsuleBadge(const QString& text, VColor color, QWidget* parent)
    : QWidget(parent), text_(text), color_(std::move(color)) {
    setAttribute(Qt::WA_TranslucentBackground);
    resize(sizeHint());
}

double ShotCapsuleBadge::widthOf(const QString& text) {
    return QFontMetricsF(badgeFont()).horizontalAdvance(text) + 16;
}

double ShotCapsuleBadge::paint(QPainter& painter, QPointF origin, const QString& text, const QColor& color) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(badgeFont());
    const QRectF box(origin, QSizeF(widthOf(text), kHeight));
    QColor wash = color;
    wash.setAlphaF(float(color.alphaF() * 0.15));
    painter.setPen(Qt::NoPen);
    painter.setBrush(wash);
    painter.drawRoundedRect(box, kHeight / 2.0, kHeight / 2.0);
    painter.setPen(color);
    painter.drawText(box, Qt::AlignCenter, text);
    painter.restore();
    return box.width();
}

QSize ShotCapsuleBadge::sizeHint() const { return {int(std::ceil(widthOf(text_))), kHeight}; }

void ShotCapsuleBadge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paint(painter, QPointF(0, 0), text_, ThemeContext::color(this, color_));
}

} // namespace vistrel
