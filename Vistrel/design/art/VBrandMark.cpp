#include "Vistrel/design/art/VBrandMark.h"

#include "Vistrel/design/theme/BrandColors.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/VColor.h"

#include <QPainter>
#include <QPainterPath>

namespace vistrel {

VBrandMark::VBrandMark(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("brand.mark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QBrush VBrandMark::brandBrush(const ResolvedTheme& theme, const QRectF& rect) {
    switch (theme.theme()) {
    case AppTheme::midnight:
        return BrandColors::gradient(rect);
    case AppTheme::mono:
    case AppTheme::retro:
        return hexColor(theme.palette.text);
    case AppTheme::glass:
        return QColor::fromRgbF(1, 1, 1, 0.92f);
    }
    return hexColor(theme.palette.text);
}

void VBrandMark::paint(QPainter& painter, QPointF origin, double s, const ResolvedTheme& theme) {
    const double sw = 0.07 * s;
    const double k = 0.22 * s;
    const bool retro = theme.theme() == AppTheme::retro;
    const double i = retro ? sw : 0.5 * sw;
    const auto at = [&](double x, double y) { return origin + QPointF(x, y); };

    QPainterPath brackets;
    const auto bracket = [&](QPointF a, QPointF b, QPointF c) {
        brackets.moveTo(a);
        brackets.lineTo(b);
        brackets.lineTo(c);
    };
    bracket(at(i, i + k), at(i, i), at(i + k, i));
    bracket(at(s - i, i + k), at(s - i, i), at(s - i - k, i));
    bracket(at(i, s - i - k), at(i, s - i), at(i + k, s - i));
    bracket(at(s - i, s - i - k), at(s - i, s - i), at(s - i - k, s - i));

    QPainterPath initial;
    initial.moveTo(at(0.3 * s, 0.3 * s));
    initial.lineTo(at(0.7 * s, 0.3 * s));
    initial.lineTo(at(0.3 * s, 0.7 * s));
    initial.lineTo(at(0.62 * s, 0.7 * s));

    QPainterPath triangle;
    triangle.moveTo(at(0.6 * s, 0.6 * s));
    triangle.lineTo(at(0.78 * s, 0.7 * s));
    triangle.lineTo(at(0.6 * s, 0.8 * s));
    triangle.closeSubpath();

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    const auto stroke = [&](const QPainterPath& path, const QBrush& brush, double width, Qt::PenCapStyle cap) {
        QPen pen(brush, width, Qt::SolidLine, cap, Qt::RoundJoin);
        pen.setMiterLimit(10);
        painter.setPen(pen);
        painter.drawPath(path);
    };
    if (retro) {
        const QColor outline = hexColor(theme.palette.lineBase);
        stroke(brackets, outline, 2.1 * sw, Qt::RoundCap);
        stroke(initial, outline, 2.4 * sw, Qt::RoundCap);
        stroke(triangle, outline, 1.1 * sw, Qt::FlatCap);
    }
    const QBrush shading = retro ? QBrush(BrandColors::yellow) : brandBrush(theme, QRectF(origin, QSizeF(s, s)));
    stroke(brackets, shading, sw, Qt::RoundCap);
    stroke(initial, shading, 1.3 * sw, Qt::RoundCap);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shading);
    painter.drawPath(triangle);
    painter.restore();
}

void VBrandMark::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paint(painter, {0, 0}, std::min(width(), height()), ThemeContext::of(this));
}

} // namespace vistrel
