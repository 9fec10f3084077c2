#include "Vistrel/looks/AngleTile.h"

#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/VColor.h"

#include "VistrelCore/look/theme/ResolvedTheme.h"

#include <QLinearGradient>
#include <QPainter>
#include <QTransform>
#include <QtMath>

#include <cmath>

namespace vistrel::AngleTile {
namespace {

// How far the eye stands from the tile, in tile heights: near enough to see the perspective.
constexpr double eyeDistance = 4;

// A turn about the horizontal (X) or vertical (Y) axis seen in perspective from `distance`
// away, as QTransform::rotate makes it with its fixed distance.
QTransform axisRotation(double degrees, Qt::Axis axis, double distance) {
    const double radians = qDegreesToRadians(degrees);
    const double c = std::cos(radians);
    const double s = std::sin(radians) / distance;
    if (axis == Qt::YAxis) return QTransform(c, 0, -s, 0, 1, 0, 0, 0, 1);
    return QTransform(1, 0, 0, 0, c, -s, 0, 0, 1);
}

QColor fixedColor(const char* hex) {
    return QColor(QString::fromLatin1(hex));
}

} // namespace

double cornerRadius(QSizeF size) {
    return std::max(0.18 * size.height(), 2.0);
}

void paint(QPainter& painter, const QRectF& box, AnglePosition position, QSizeF size, Highlight highlight,
           double degrees, const ResolvedTheme& theme) {
    const ThemePalette& palette = theme.palette;
    const bool on = highlight == Highlight::on;
    QColor first;
    QColor second;
    if (palette.monochrome) {
        const VColor& base = on ? VColor::gold : VColor::muted;
        first = base.opacity(0.7).color(palette);
        second = base.color(palette);
    } else if (on) {
        first = fixedColor("#FFF3D1");
        second = VColor::gold.color(palette);
    } else {
        first = fixedColor("#D9DCEA");
        second = fixedColor("#AEB2CC");
    }
    const QRectF tile(-size.width() / 2, -size.height() / 2, size.width(), size.height());
    const double distance = eyeDistance * size.height();
    // About the horizontal axis first, then the vertical one.
    const QTransform tilt =
        axisRotation(-AnglePositions::horizontalSign(position) * degrees, Qt::YAxis, distance) *
        axisRotation(AnglePositions::verticalSign(position) * degrees, Qt::XAxis, distance);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(box.center());
    painter.setTransform(tilt, true);
    QLinearGradient fill(tile.topLeft(), tile.bottomRight());
    fill.setColorAt(0, first);
    fill.setColorAt(1, second);
    painter.fillPath(ThemePainting::rounded(tile, cornerRadius(size)), fill);
    painter.restore();
}

} // namespace vistrel::AngleTile
