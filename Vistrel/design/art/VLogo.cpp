#include "Vistrel/design/art/VLogo.h"

#include "Vistrel/design/theme/BrandColors.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/VColor.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <initializer_list>

namespace vistrel {
namespace {

void polyline(QPainterPath& path, std::initializer_list<QPointF> points) {
    auto it = points.begin();
    path.moveTo(*it);
    for (++it; it != points.end(); ++it) path.lineTo(*it);
}

// The mark's strokes in tile units (a 64-unit square).
const QPainterPath& glyph() {
    static const QPainterPath path = [] {
        QPainterPath p;
        polyline(p, {{12, 19}, {12, 12}, {19, 12}});
        polyline(p, {{45, 12}, {52, 12}, {52, 19}});
        polyline(p, {{52, 45}, {52, 52}, {45, 52}});
        polyline(p, {{19, 52}, {12, 52}, {12, 45}});
        polyline(p, {{22, 21}, {30, 41}, {38, 21}});
        polyline(p, {{36, 35.5}, {42.5, 41}, {36, 46.5}});
        return p;
    }();
    return path;
}

// The product name in squared stroked letters, baseline at 26 units, in the wordmark's space.
const QPainterPath& wordmark() {
    static const QPainterPath path = [] {
        QPainterPath p;
        polyline(p, {{0, 0}, {7, 26}, {14, 0}});                                        // V
        polyline(p, {{19.5, 9.5}, {19.5, 26}});                                          // i
        polyline(p, {{19.5, 1.5}, {19.5, 5}});                                           //   dot
        polyline(p, {{35, 9.5}, {25.5, 9.5}, {25.5, 17.5}, {35, 17.5}, {35, 24.5}, {25, 24.5}}); // s
        polyline(p, {{43, 1.5}, {43, 24.5}, {48.5, 24.5}});                               // t
        polyline(p, {{39, 9.5}, {48.5, 9.5}});                                           //   bar
        polyline(p, {{54.5, 26}, {54.5, 9.5}, {62, 9.5}});                               // r
        polyline(p, {{77, 24.5}, {67.5, 24.5}, {67.5, 9.5}, {76.5, 9.5}, {76.5, 17.5}, {67.5, 17.5}}); // e
        polyline(p, {{82.5, 0}, {82.5, 26}});                                            // l
        return p;
    }();
    return path;
}

struct LogoColors {
    QBrush tile;
    std::optional<QColor> outline;
    QColor strokes;
    QColor word;
};

LogoColors colorsFor(const ResolvedTheme& theme) {
    const ThemePalette& p = theme.palette;
    switch (theme.theme()) {
    case AppTheme::midnight:
        return {BrandColors::gradient(QRectF(0, 0, 64, 64)), std::nullopt, Qt::white, hexColor(p.text)};
    case AppTheme::mono:
        return {hexColor(p.gold), std::nullopt, hexColor(p.onGold), hexColor(p.text)};
    case AppTheme::retro:
        return {BrandColors::yellow, hexColor(p.lineBase), hexColor(p.text), hexColor(p.text)};
    case AppTheme::glass:
        return {QColor::fromRgbF(1, 1, 1, 0.9f), std::nullopt, hexColor(p.onGold), hexColor(p.text)};
    }
    return {};
}

} // namespace

VLogo::VLogo(bool full, double height, QWidget* parent) : QWidget(parent), full_(full), height_(height) {
    setObjectName(full ? QStringLiteral("logo.full") : QStringLiteral("logo.mark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize VLogo::sizeHint() const {
    return {int(std::ceil(width(full_, height_))), int(std::ceil(height_))};
}

void VLogo::paint(QPainter& painter, QPointF origin, bool full, double height, const ResolvedTheme& theme) {
    const LogoColors colors = colorsFor(theme);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(origin);
    painter.save();
    const double scale = height / 64;
    painter.scale(scale, scale);
    const QRectF tile(0, 0, 64, 64);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colors.tile);
    painter.drawRoundedRect(tile, 14, 14);
    if (colors.outline) {
        const double w = 2 / scale;
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(*colors.outline, w));
        painter.drawRoundedRect(tile.adjusted(w / 2, w / 2, -w / 2, -w / 2), 14 - w / 2, 14 - w / 2);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colors.strokes, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(glyph());
    painter.restore();
    if (full) {
        painter.scale(height / 40, height / 40);
        painter.translate(52, 5.5);
        painter.scale(1.1, 1.1);
        QPen pen(colors.word, 3, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        painter.setPen(pen);
        painter.drawPath(wordmark());
    }
    painter.restore();
}

void VLogo::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paint(painter, {0, 0}, full_, height_, ThemeContext::of(this));
}

} // namespace vistrel
