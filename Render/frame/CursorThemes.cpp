// The drawings of the cursor themes and their table of hot spots.

#include "Render/frame/ArtBitmap.h"
#include "Render/frame/ArtColor.h"
#include "Render/frame/ArtShadow.h"
#include "Render/frame/CursorThemePreview.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <functional>

namespace vistrel::CursorThemePreview {
namespace {

const ArtShadow kArrowShadow{QPointF(0, -1), 2.5, QColor(0, 0, 0, 102)};

QColor hex(const char* text) {
    return toQColor(RGBAColor::parse(QString::fromLatin1(text)));
}
QColor whiteAt(double alpha) {
    return QColor::fromRgbF(1, 1, 1, float(alpha));
}
QColor blackAt(double alpha) {
    return QColor::fromRgbF(0, 0, 0, float(alpha));
}

void stroke(QPainter& painter, const QPainterPath& path, const QColor& color, double width) {
    painter.strokePath(path, QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void fill(QPainter& painter, const QPainterPath& path, const QBrush& brush) {
    painter.fillPath(path, brush);
}

QPainterPath ellipse(double x, double y, double width, double height) {
    QPainterPath path;
    path.addEllipse(QRectF(x, y, width, height));
    return path;
}

// Drawing straight onto the bitmap, without a shadow.
void paintPlain(QImage& bitmap, const QTransform& canvas, const std::function<void(QPainter&)>& draw) {
    QPainter painter(&bitmap);
    ArtBitmap::prepare(painter);
    painter.setTransform(canvas);
    draw(painter);
}

void drawNothing(QImage&, const QTransform&) {}

void drawVistrel(QImage& bitmap, const QTransform& canvas) {
    paintWithShadow(bitmap, canvas, kArrowShadow, [](QPainter& painter) {
        const QPainterPath arrow = arrowPath(1);
        stroke(painter, arrow, Qt::white, 3);
        QLinearGradient gradient(QPointF(3, 3), QPointF(14, 25));
        gradient.setColorAt(0, toQColor(RGBAColor::violet()));
        gradient.setColorAt(1, toQColor(RGBAColor::coral()));
        fill(painter, arrow, gradient);
        fill(painter, ellipse(4.6, 8.2, 2.2, 2.2), hex("#FFC24B"));
    });
}

void drawClassic(QImage& bitmap, const QTransform& canvas) {
    const QPainterPath arrow = arrowPath(1);
    paintWithShadow(bitmap, canvas, kArrowShadow, [&](QPainter& painter) {
        stroke(painter, arrow, Qt::white, 3);
        fill(painter, arrow, Qt::white);
    });
    paintPlain(bitmap, canvas, [&](QPainter& painter) { fill(painter, arrow, Qt::black); });
}

void drawOutline(QImage& bitmap, const QTransform& canvas) {
    paintWithShadow(bitmap, canvas, kArrowShadow, [](QPainter& painter) {
        const QPainterPath arrow = arrowPath(1);
        stroke(painter, arrow, whiteAt(0.95), 3.6);
        fill(painter, arrow, whiteAt(0.25));
        stroke(painter, arrow, toQColor(RGBAColor::ink()), 1.6);
    });
}

void drawBold(QImage& bitmap, const QTransform& canvas) {
    paintWithShadow(bitmap, canvas, kArrowShadow, [](QPainter& painter) {
        const QPainterPath arrow = arrowPath(1.12);
        stroke(painter, arrow, Qt::white, 4.4);
        fill(painter, arrow, Qt::black);
    });
}

void drawDot(QImage& bitmap, const QTransform& canvas) {
    paintWithShadow(bitmap, canvas, kArrowShadow,
                    [](QPainter& painter) { fill(painter, ellipse(5, 5, 16, 16), Qt::white); });
    paintPlain(bitmap, canvas,
               [](QPainter& painter) { fill(painter, ellipse(7, 7, 12, 12), toQColor(RGBAColor::ink())); });
}

void drawLaser(QImage& bitmap, const QTransform& canvas) {
    paintPlain(bitmap, canvas, [](QPainter& painter) {
        // The glow ends at its outer circle.
        QRadialGradient glow(QPointF(13, 13), 11);
        glow.setColorAt(0, hex("#FF3B3BB0"));
        glow.setColorAt(1, hex("#FF3B3B00"));
        fill(painter, ellipse(2, 2, 22, 22), glow);
        fill(painter, ellipse(9.6, 9.6, 6.8, 6.8), hex("#FF3B3B"));
        fill(painter, ellipse(11.8, 11.8, 2.4, 2.4), whiteAt(0.95));
    });
}

void drawNeon(QImage& bitmap, const QTransform& canvas) {
    const ArtShadow glow{QPointF(0, 0), 5, toQColor(RGBAColor::coral())};
    paintWithShadow(bitmap, canvas, glow, [](QPainter& painter) {
        const QPainterPath arrow = arrowPath(1);
        fill(painter, arrow, hex("#14132AE6"));
        stroke(painter, arrow, toQColor(RGBAColor::coral()), 1.8);
        stroke(painter, arrow, hex("#FFD3DC"), 0.6);
    });
}

// The table of themes: hot spot in canvas units and drawing, in the order of CursorTheme.
const std::array<ThemeSpec, 10> kThemes = {{
    {CursorTheme::system, {3, 3}, drawNothing},
    {CursorTheme::vistrel, {3, 3}, drawVistrel},
    {CursorTheme::classic, {3, 3}, drawClassic},
    {CursorTheme::outline, {3, 3}, drawOutline},
    {CursorTheme::bold, {3, 3}, drawBold},
    {CursorTheme::dot, {13, 13}, drawDot},
    {CursorTheme::hand, {11, 2.5}, drawHand},
    {CursorTheme::laser, {13, 13}, drawLaser},
    {CursorTheme::neon, {3, 3}, drawNeon},
    {CursorTheme::retro, {3, 3}, drawRetro},
}};

// The pixel pointer: "#" is an ink square, "o" a white one, a blank is left empty.
constexpr std::array<const char*, 16> kRetroRows = {
    "#",         "##",         "#o#",        "#oo#",    "#ooo#",    "#oooo#",   "#ooooo#",   "#oooooo#",
    "#ooooooo#", "#oooooooo#", "#ooooo####", "#oo#oo#", "#o# #oo#", "##  #oo#", "#    #oo#", "      ##",
};

} // namespace

const ThemeSpec& drawingOf(CursorTheme theme) {
    const auto found =
        std::find_if(kThemes.begin(), kThemes.end(), [&](const ThemeSpec& s) { return s.theme == theme; });
    return found != kThemes.end() ? *found : kThemes.front();
}

QPainterPath arrowPath(double k) {
    QPainterPath path;
    path.moveTo(3, 3);
    path.lineTo(3, 3 + 20 * k);
    path.lineTo(3 + 5 * k, 3 + 15.5 * k);
    path.lineTo(3 + 8.5 * k, 3 + 23 * k);
    path.lineTo(3 + 11.5 * k, 3 + 21.7 * k);
    path.lineTo(3 + 8.2 * k, 3 + 14.5 * k);
    path.lineTo(3 + 14.5 * k, 3 + 14.5 * k);
    path.closeSubpath();
    path.setFillRule(Qt::WindingFill);
    return path;
}

void drawTheme(CursorTheme theme, QImage& bitmap, const QTransform& canvas) {
    drawingOf(theme).draw(bitmap, canvas);
}

void drawHand(QImage& bitmap, const QTransform& canvas) {
    struct Rounded {
        double x, y, width, height, radius;
    };
    static constexpr std::array<Rounded, 5> kParts = {{
        {8.6, 1.5, 4.8, 15, 2.4},   // index finger
        {12.6, 9.5, 4.2, 8, 2.1},   // middle finger
        {16, 10.6, 4, 7.4, 2},      // ring finger
        {19.2, 12, 3.6, 6.6, 1.8},  // little finger
        {6.4, 13.5, 16.4, 13.5, 5}, // palm
    }};
    QPainterPath hand;
    hand.setFillRule(Qt::WindingFill);
    for (const Rounded& part : kParts)
        hand.addRoundedRect(QRectF(part.x, part.y, part.width, part.height), part.radius, part.radius);
    QPainterPath thumb;
    thumb.addRoundedRect(QRectF(2.4, 14.2, 9, 4.2), 2.1, 2.1);
    hand.addPath(QTransform().translate(6.9, 16.3).rotateRadians(0.7).translate(-6.9, -16.3).map(thumb));

    paintWithShadow(bitmap, canvas, kArrowShadow,
                    [&](QPainter& painter) { stroke(painter, hand, Qt::black, 2.6); });
    paintPlain(bitmap, canvas, [&](QPainter& painter) {
        fill(painter, hand, Qt::white);
        const QPen crease(blackAt(0.75), 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        painter.setPen(crease);
        for (double x : {12.9, 16.3, 19.5})
            painter.drawLine(QPointF(x, 13.5), QPointF(x, 17.2));
    });
}

void drawRetro(QImage& bitmap, const QTransform& canvas) {
    QPainter painter(&bitmap);
    // Hard pixel edges.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setTransform(canvas);
    painter.setPen(Qt::NoPen);
    const QColor ink = toQColor(RGBAColor::ink());
    for (size_t row = 0; row < kRetroRows.size(); ++row)
        for (size_t column = 0; kRetroRows[row][column] != '\0'; ++column) {
            const char cell = kRetroRows[row][column];
            if (cell == ' ') continue;
            painter.fillRect(QRectF(3 + 1.3 * double(column), 3 + 1.3 * double(row), 1.3, 1.3),
                             cell == '#' ? ink : QColor(Qt::white));
        }
}

} // namespace vistrel::CursorThemePreview
