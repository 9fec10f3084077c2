#include "Vistrel/hub/window/HubArt.h"

#include "Vistrel/design/art/BackgroundSwatch.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/VColor.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace vistrel::HubArt {

namespace {

QColor withAlpha(QColor color, double alpha) {
    color.setAlphaF(float(color.alphaF() * alpha));
    return color;
}

QLinearGradient diagonal(const QRectF& rect, const QList<QColor>& colors, double alpha) {
    QLinearGradient gradient(rect.topLeft(), rect.bottomRight());
    if (colors.isEmpty()) return gradient;
    if (colors.size() == 1) {
        gradient.setColorAt(0, withAlpha(colors.front(), alpha));
        gradient.setColorAt(1, withAlpha(colors.front(), alpha));
    }
    for (qsizetype i = 0; i < colors.size() && colors.size() > 1; ++i)
        gradient.setColorAt(double(i) / double(colors.size() - 1), withAlpha(colors[i], alpha));
    return gradient;
}

const QList<QColor>& sourceColors() {
    static const QList<QColor> colors{hexColor(QStringLiteral("#2B2160")), hexColor(QStringLiteral("#5B2140"))};
    return colors;
}

} // namespace

QList<QColor> typeColors(const ProjectType& type) {
    QList<QColor> colors;
    for (const QString& text : type.colors)
        colors << hexColor(text);
    return colors;
}

double panelRadius(const ResolvedTheme& theme, double nominal) { return theme.style.radius(nominal); }

void paintBackground(QPainter& painter, const QRectF& rect, const QList<QColor>& colors, const ResolvedTheme& theme) {
    const ThemePalette& palette = theme.palette;
    switch (theme.theme()) {
    case AppTheme::mono: painter.fillRect(rect, hexColor(palette.card2)); return;
    case AppTheme::retro:
        painter.fillRect(rect, colors.isEmpty() ? hexColor(palette.card2) : colors.front());
        painter.fillRect(rect, hexColor(QStringLiteral("#F8F1DF"), 0.15));
        return;
    case AppTheme::glass:
        painter.fillRect(rect, diagonal(rect, colors, 0.35));
        painter.fillRect(rect, QColor(255, 255, 255, 41));
        return;
    case AppTheme::midnight: break;
    }
    painter.fillRect(rect, diagonal(rect, colors, 1));
}

void paintPanel(QPainter& painter, const QRectF& rect, double nominalRadius, const ResolvedTheme& theme) {
    const double radius = panelRadius(theme, nominalRadius);
    const ThemePalette& palette = theme.palette;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    switch (theme.theme()) {
    case AppTheme::mono: ThemePainting::face(painter, rect, radius, hexColor(palette.text, 0.9), Qt::transparent, 0); break;
    case AppTheme::retro:
        ThemePainting::face(painter, rect, radius, hexColor(QStringLiteral("#FFFAF0")), hexColor(palette.lineBase), 2);
        break;
    case AppTheme::glass: ThemePainting::face(painter, rect, radius, QColor(255, 255, 255, 230), Qt::transparent, 0); break;
    case AppTheme::midnight:
        ThemePainting::face(painter, rect, radius, QColor(255, 255, 255, 217), Qt::transparent, 0);
        break;
    }
    painter.restore();
}

void paintSource(QPainter& painter, const QRectF& rect, HubCapture::Source source, const ResolvedTheme& theme) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipPath(ThemePainting::rounded(rect, theme.style.radius(8)));
    paintBackground(painter, rect, sourceColors(), theme);
    const double w = rect.width();
    const double h = rect.height();
    const auto at = [&](double x, double y, double width, double height) {
        return QRectF(rect.left() + x * w, rect.top() + y * h, width * w, height * h);
    };
    switch (source) {
    case HubCapture::Source::display: paintPanel(painter, at(0.12, 0.14, 0.76, 0.72), 4, theme); break;
    case HubCapture::Source::window: paintPanel(painter, at(0.22, 0.2, 0.56, 0.6), 4, theme); break;
    case HubCapture::Source::phone: paintPanel(painter, at(0.4, 0.1, 0.2, 0.8), 6, theme); break;
    case HubCapture::Source::area: {
        QPen pen(VColor::gold.color(theme.palette), 2);
        pen.setDashPattern({2, 1.5}); // 4 on, 3 off at a width of 2
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        const QRectF area = at(0.2, 0.22, 0.5, 0.5).adjusted(1, 1, -1, -1);
        const double radius = theme.style.radius(4);
        painter.drawRoundedRect(area, radius, radius);
        break;
    }
    }
    painter.restore();
}

void paintProjectType(QPainter& painter, const QRectF& rect, const ProjectType& type, bool camera,
                      const ResolvedTheme& theme) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipPath(ThemePainting::rounded(rect, theme.style.radius(9)));
    paintBackground(painter, rect, typeColors(type), theme);
    const double w = rect.width();
    const double h = rect.height();
    const bool vertical = !type.outputs.empty() && type.outputs.front() == ProjectType::Output::vertical;
    const QRectF panel = vertical ? QRectF(rect.left() + 0.34 * w, rect.top() + 0.08 * h, 0.32 * w, 0.84 * h)
                                  : QRectF(rect.left() + 0.12 * w, rect.top() + 0.14 * h, 0.76 * w, 0.72 * h);
    paintPanel(painter, panel, 5, theme);
    if (camera) {
        const double d = (vertical ? 0.16 : 0.2) * w;
        const QPointF corner = vertical ? QPointF(0.5 * w - d / 2, 0.88 * h - d) : QPointF(0.93 * w - d, 0.91 * h - d);
        const QRectF bubble(rect.topLeft() + corner, QSizeF(d, d));
        QRadialGradient face(QPointF(bubble.left() + 0.5 * d, bubble.top() + 0.38 * d), d / 2);
        face.setColorAt(0.16, hexColor(QStringLiteral("#E3B79A")));
        face.setColorAt(0.30, hexColor(QStringLiteral("#A8705A")));
        face.setColorAt(0.31, hexColor(QStringLiteral("#3A2A3C")));
        face.setColorAt(1, hexColor(QStringLiteral("#3A2A3C")));
        painter.setBrush(face);
        painter.setPen(QPen(Qt::white, 2));
        painter.drawEllipse(bubble.adjusted(1, 1, -1, -1));
    }
    painter.restore();
}

void paintLook(QPainter& painter, const QRectF& rect, const Look& look, bool camera, const QWidget* themed) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    BackgroundSwatch::paint(painter, rect, look.background, themed);
    const double inset = std::min(rect.width(), rect.height()) * std::clamp(look.effectivePadding(), 0.0, 0.45);
    const QRectF screen = rect.adjusted(inset, inset, -inset, -inset);
    const double radius = std::clamp(look.cornerRadius, 0.0, 0.5) * std::min(screen.width(), screen.height());
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 225));
    painter.drawRoundedRect(screen, radius, radius);
    if (camera) {
        const double d = rect.height() * 0.36;
        painter.setBrush(hexColor(QStringLiteral("#A8705A")));
        painter.setPen(QPen(Qt::white, 1));
        painter.drawEllipse(QRectF(rect.right() - d - rect.width() * 0.06, rect.bottom() - d - rect.height() * 0.08, d, d));
    }
    painter.restore();
}

} // namespace vistrel::HubArt
