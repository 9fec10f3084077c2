#include "Vistrel/settings/ThemeMiniPreview.h"

#include "Vistrel/design/theme/ThemePainting.h"
#include "VistrelCore/project/RGBAColor.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace vistrel::ThemeMiniPreview {

namespace {

QColor token(const QString& hex, double opacity = 1) {
    const RGBAColor c = RGBAColor::parse(hex);
    return QColor::fromRgbF(float(c.r), float(c.g), float(c.b), float(c.a * opacity));
}

} // namespace

void paint(QPainter& painter, const QRectF& frame, const ResolvedTheme& theme) {
    const ThemePalette& p = theme.palette;
    const ThemeStyle& s = theme.style;
    const auto r = [&](double base) { return s.radius(base); };
    const QPen outline(token(p.lineBase, p.lineStrongOpacity), s.outlineWidth);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(frame, Qt::IntersectClip);

    if (s.usesMaterial) {
        QLinearGradient backdrop(frame.topLeft(), frame.bottomRight());
        backdrop.setColorAt(0, QColor(QStringLiteral("#FF8A5B")));
        backdrop.setColorAt(0.5, QColor(QStringLiteral("#B14BE0")));
        backdrop.setColorAt(1, QColor(QStringLiteral("#3B6BFF")));
        painter.fillRect(frame, backdrop);
        painter.fillRect(frame, token(s.backdropTint, s.backdropTintOpacity * 0.6));
    } else {
        painter.fillRect(frame, token(p.window));
    }

    const auto box = [&](const QRectF& rect, double radius, const QColor& fill) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawPath(ThemePainting::rounded(rect, radius));
        ThemePainting::strokeInside(painter, rect, radius, outline);
    };
    box(QRectF(frame.left() + 10, frame.top() + 10, 18, frame.height() - 20), r(5), token(p.sidebar));
    box(frame.adjusted(34, 10, -10, -10), r(6), token(p.card));

    const QRectF dot(frame.left() + 44, frame.top() + 20, 22, 22);
    painter.setPen(Qt::NoPen);
    switch (s.reactor) {
    case ThemeStyle::ReactorLook::glow: {
        QRadialGradient glow(dot.center(), 12);
        glow.setColorAt(0, QColor(QStringLiteral("#FFD9E0")));
        glow.setColorAt(0.5, QColor(QStringLiteral("#D2385F")));
        glow.setColorAt(1, QColor(QStringLiteral("#3A1530")));
        painter.setBrush(glow);
        painter.drawEllipse(dot);
        break;
    }
    case ThemeStyle::ReactorLook::rings:
        painter.setBrush(token(p.gold));
        painter.drawEllipse(dot);
        break;
    case ThemeStyle::ReactorLook::rainbow:
        painter.setBrush(ThemePainting::rainbowGradient(dot.center()));
        painter.drawEllipse(dot);
        painter.setPen(QPen(token(p.lineBase), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(dot.adjusted(0.75, 0.75, -0.75, -0.75));
        break;
    case ThemeStyle::ReactorLook::frosted:
        painter.setBrush(QColor(255, 255, 255, 217));
        painter.drawEllipse(dot);
        break;
    }

    painter.setPen(Qt::NoPen);
    painter.setBrush(token(p.text, 0.8));
    painter.drawRoundedRect(QRectF(frame.left() + 74, frame.top() + 24, frame.width() - 74 - 18, 6), 3, 3);
    painter.setBrush(token(p.text, 0.5));
    painter.drawRoundedRect(QRectF(frame.left() + 74, frame.top() + 36, frame.width() - 74 - 40, 6), 3, 3);

    painter.setBrush(token(p.gold));
    painter.drawPath(ThemePainting::rounded(QRectF(frame.right() - 18 - 34, frame.bottom() - 18 - 12, 34, 12), r(4)));

    if (s.rainbowStripe) ThemePainting::rainbowStripe(painter, QRectF(frame.left(), frame.top(), frame.width(), 3));
    painter.restore();
}

} // namespace vistrel::ThemeMiniPreview
