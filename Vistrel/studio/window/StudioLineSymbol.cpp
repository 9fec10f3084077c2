#include "Vistrel/studio/window/StudioLineSymbol.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace vistrel::StudioLineSymbol {
namespace {

// Every symbol is drawn on a 24 × 24 grid with round caps and joins; the stroke is fixed in grid
// units so symbols look alike at every size.
constexpr double grid = 24;
constexpr double stroke = 1.8;

struct Pen {
    QPainter& p;
    QColor color;
    bool filled;

    void line(QPointF a, QPointF b) const { p.drawLine(a, b); }
    void path(const QPainterPath& path) const { p.drawPath(path); }
    void fill(const QPainterPath& path) const { p.fillPath(path, color); }
    void rect(QRectF r, double radius) const {
        QPainterPath path;
        path.addRoundedRect(r, radius, radius);
        if (filled) fill(path);
        p.drawPath(path);
    }
    void dot(QPointF c, double r) const {
        QPainterPath path;
        path.addEllipse(c, r, r);
        fill(path);
    }
};

QPainterPath arrowUturn(bool forward) {
    // A hook: a half loop ending in a horizontal shaft with an arrow head at its open end.
    QPainterPath path;
    const double s = forward ? -1 : 1;
    const double cx = 12;
    auto x = [&](double v) { return cx + s * (v - cx); };
    path.moveTo(x(8), 14);
    path.lineTo(x(15), 14);
    path.cubicTo(x(18.5), 14, x(20), 11.8, x(20), 9.5);
    path.cubicTo(x(20), 7.2, x(18.5), 5, x(15), 5);
    path.lineTo(x(5), 5);
    path.moveTo(x(8.5), 1.5);
    path.lineTo(x(5), 5);
    path.lineTo(x(8.5), 8.5);
    return path;
}

using Drawer = std::function<void(const Pen&)>;

const QHash<QString, Drawer>& drawers() {
    static const QHash<QString, Drawer> table = {
        {QStringLiteral("square.grid.2x2"),
         [](const Pen& d) {
             for (double x : {4.0, 13.5})
                 for (double y : {4.0, 13.5})
                     d.rect(QRectF(x, y, 6.5, 6.5), 1.6);
         }},
        {QStringLiteral("arrow.uturn.backward"),
         [](const Pen& d) { d.path(arrowUturn(false).translated(0, 3)); }},
        {QStringLiteral("arrow.uturn.forward"),
         [](const Pen& d) { d.path(arrowUturn(true).translated(0, 3)); }},
        {QStringLiteral("crop"),
         [](const Pen& d) {
             QPainterPath path;
             path.moveTo(7, 2.5);
             path.lineTo(7, 17);
             path.lineTo(21.5, 17);
             path.moveTo(2.5, 7);
             path.lineTo(17, 7);
             path.lineTo(17, 21.5);
             d.path(path);
         }},
        {QStringLiteral("wand.and.stars"),
         [](const Pen& d) {
             d.line({4, 20}, {15, 9});
             d.line({13, 7}, {17, 11});
             auto star = [&](QPointF c, double r) {
                 d.line(c - QPointF(0, r), c + QPointF(0, r));
                 d.line(c - QPointF(r, 0), c + QPointF(r, 0));
             };
             star({18.5, 4.5}, 2.2);
             star({8, 5}, 1.6);
             star({20, 14.5}, 1.6);
         }},
        {QStringLiteral("link"),
         [](const Pen& d) {
             QPainterPath a;
             a.addRoundedRect(QRectF(-6.5, -3.2, 10, 6.4), 3.2, 3.2);
             QPainterPath b;
             b.addRoundedRect(QRectF(-3.5, -3.2, 10, 6.4), 3.2, 3.2);
             QTransform t;
             t.translate(12, 12);
             t.rotate(-45);
             d.path(t.map(a.translated(-1.5, 0)));
             d.path(t.map(b.translated(1.5, 0)));
         }},
        {QStringLiteral("square.and.arrow.up"),
         [](const Pen& d) {
             QPainterPath box;
             box.moveTo(8.5, 9.5);
             box.lineTo(6, 9.5);
             box.lineTo(6, 21);
             box.lineTo(18, 21);
             box.lineTo(18, 9.5);
             box.lineTo(15.5, 9.5);
             d.path(box);
             d.line({12, 2.5}, {12, 14.5});
             QPainterPath head;
             head.moveTo(8.5, 6);
             head.lineTo(12, 2.5);
             head.lineTo(15.5, 6);
             d.path(head);
         }},
        {QStringLiteral("chevron.down"),
         [](const Pen& d) {
             QPainterPath path;
             path.moveTo(6, 9);
             path.lineTo(12, 15);
             path.lineTo(18, 9);
             d.path(path);
         }},
        {QStringLiteral("plus"),
         [](const Pen& d) {
             d.line({12, 5}, {12, 19});
             d.line({5, 12}, {19, 12});
         }},
        {QStringLiteral("square.stack.3d.down.right"),
         [](const Pen& d) {
             d.rect(QRectF(3, 3, 12, 12), 2.5);
             QPainterPath back;
             back.moveTo(18, 6.5);
             back.lineTo(18, 18);
             back.lineTo(6.5, 18);
             back.moveTo(21, 10);
             back.lineTo(21, 21);
             back.lineTo(10, 21);
             d.path(back);
         }},
        {QStringLiteral("photo.stack"),
         [](const Pen& d) {
             d.rect(QRectF(3, 7, 14, 13), 2.5);
             QPainterPath back;
             back.moveTo(7, 4);
             back.lineTo(19, 4);
             back.quadTo(21, 4, 21, 6);
             back.lineTo(21, 16);
             d.path(back);
             QPainterPath hill;
             hill.moveTo(4, 18);
             hill.lineTo(9, 13);
             hill.lineTo(12.5, 16.5);
             hill.lineTo(14, 15);
             hill.lineTo(16.5, 17.5);
             d.path(hill);
         }},
        {QStringLiteral("captions.bubble"),
         [](const Pen& d) {
             QPainterPath bubble;
             bubble.addRoundedRect(QRectF(2.5, 4, 19, 13.5), 3.5, 3.5);
             QPainterPath tail;
             tail.moveTo(7, 17.5);
             tail.lineTo(6.5, 21.5);
             tail.lineTo(11.5, 17.5);
             if (d.filled) d.fill(bubble.united(tail));
             d.path(bubble);
             d.path(tail);
             d.line({6.5, 9}, {12, 9});
             d.line({14, 9}, {17.5, 9});
             d.line({6.5, 13}, {9.5, 13});
             d.line({11.5, 13}, {17.5, 13});
         }},
        {QStringLiteral("photo.artframe"),
         [](const Pen& d) {
             d.rect(QRectF(2.5, 4, 19, 16), 2);
             d.p.drawRect(QRectF(6, 7.5, 12, 9));
             QPainterPath hill;
             hill.moveTo(6, 16.5);
             hill.lineTo(10, 12);
             hill.lineTo(13, 15);
             hill.lineTo(14.5, 13.5);
             hill.lineTo(18, 16.5);
             d.path(hill);
         }},
        {QStringLiteral("cursorarrow"),
         [](const Pen& d) {
             QPainterPath arrow;
             arrow.moveTo(6, 3);
             arrow.lineTo(6, 19);
             arrow.lineTo(10, 15.2);
             arrow.lineTo(12.8, 21);
             arrow.lineTo(15.3, 19.8);
             arrow.lineTo(12.6, 14.2);
             arrow.lineTo(18, 14.2);
             arrow.closeSubpath();
             if (d.filled) d.fill(arrow);
             d.path(arrow);
         }},
        {QStringLiteral("keyboard"),
         [](const Pen& d) {
             d.rect(QRectF(2, 6, 20, 13), 2.5);
             const QColor dots = d.filled ? QColor(Qt::transparent) : d.color;
             for (double x : {6.0, 9.5, 13.0, 16.5, 20.0 - 2}) {
                 QPainterPath key;
                 key.addEllipse(QPointF(x, 10), 0.9, 0.9);
                 d.p.fillPath(key, dots);
             }
             d.line({7.5, 15}, {16.5, 15});
         }},
        {QStringLiteral("paintpalette"),
         [](const Pen& d) {
             QPainterPath palette;
             palette.moveTo(12, 3);
             palette.cubicTo(6.5, 3, 2.5, 7, 2.5, 12);
             palette.cubicTo(2.5, 17.2, 6.5, 21, 11.5, 21);
             palette.cubicTo(13.5, 21, 14, 19.5, 13, 18);
             palette.cubicTo(12, 16.4, 13, 15, 15, 15);
             palette.lineTo(17.5, 15);
             palette.cubicTo(20, 15, 21.5, 13.5, 21.5, 11.2);
             palette.cubicTo(21.5, 6.5, 17.2, 3, 12, 3);
             palette.closeSubpath();
             if (d.filled) d.fill(palette);
             d.path(palette);
             const QColor inner = d.filled ? QColor(Qt::transparent) : d.color;
             for (QPointF c : {QPointF(7.5, 11), QPointF(10, 7), QPointF(14.5, 7), QPointF(17.5, 10.5)}) {
                 QPainterPath spot;
                 spot.addEllipse(c, 1.4, 1.4);
                 d.p.fillPath(spot, inner);
             }
         }},
        {QStringLiteral("scissors"),
         [](const Pen& d) {
             QPainterPath rings;
             rings.addEllipse(QPointF(6, 17.5), 3, 3);
             rings.addEllipse(QPointF(18, 17.5), 3, 3);
             if (d.filled) d.fill(rings);
             d.path(rings);
             d.line({8.2, 15.3}, {17, 3});
             d.line({15.8, 15.3}, {7, 3});
         }},
        {QStringLiteral("plus.magnifyingglass"),
         [](const Pen& d) {
             QPainterPath lens;
             lens.addEllipse(QPointF(10.5, 10.5), 7, 7);
             d.path(lens);
             d.line({15.6, 15.6}, {21, 21});
             d.line({10.5, 7.3}, {10.5, 13.7});
             d.line({7.3, 10.5}, {13.7, 10.5});
         }},
        {QStringLiteral("rectangle.3.group"),
         [](const Pen& d) {
             d.rect(QRectF(2.5, 3.5, 19, 8), 2);
             d.rect(QRectF(2.5, 14, 8.5, 7), 2);
             d.rect(QRectF(13, 14, 8.5, 7), 2);
         }},
        {QStringLiteral("camera"),
         [](const Pen& d) {
             QPainterPath body;
             body.addRoundedRect(QRectF(2, 7, 13.5, 11), 2.5, 2.5);
             QPainterPath lens;
             lens.moveTo(15.5, 11);
             lens.lineTo(21.5, 7.5);
             lens.lineTo(21.5, 17.5);
             lens.lineTo(15.5, 14);
             if (d.filled) {
                 d.fill(body);
                 d.fill(lens);
             }
             d.path(body);
             d.path(lens);
         }},
        {QStringLiteral("waveform"),
         [](const Pen& d) {
             const double heights[] = {4, 9, 14, 7, 16, 10, 5};
             for (int i = 0; i < 7; ++i) {
                 const double x = 3 + i * 3;
                 d.line({x, 12 - heights[i] / 2}, {x, 12 + heights[i] / 2});
             }
         }},
        {QStringLiteral("list.number"),
         [](const Pen& d) {
             for (int i = 0; i < 3; ++i) {
                 const double y = 6 + i * 6;
                 d.dot({4.5, y}, 1.6);
                 d.line({9, y}, {21, y});
             }
         }},
        {QStringLiteral("eye.slash"),
         [](const Pen& d) {
             QPainterPath eye;
             eye.moveTo(2, 12);
             eye.cubicTo(5, 6.5, 8.5, 5, 12, 5);
             eye.cubicTo(15.5, 5, 19, 6.5, 22, 12);
             eye.cubicTo(19, 17.5, 15.5, 19, 12, 19);
             eye.cubicTo(8.5, 19, 5, 17.5, 2, 12);
             d.path(eye);
             QPainterPath pupil;
             pupil.addEllipse(QPointF(12, 12), 3, 3);
             if (d.filled) d.fill(pupil);
             d.path(pupil);
             d.line({4, 3}, {20, 21});
         }},
        {QStringLiteral("rectangle.split.3x1"),
         [](const Pen& d) {
             d.rect(QRectF(2, 5, 20, 14), 2.5);
             d.line({8.7, 5}, {8.7, 19});
             d.line({15.3, 5}, {15.3, 19});
         }},
        {QStringLiteral("square.on.square"),
         [](const Pen& d) {
             d.rect(QRectF(8, 8, 13, 13), 2.5);
             QPainterPath back;
             back.moveTo(16, 5);
             back.quadTo(16, 3, 14, 3);
             back.lineTo(5, 3);
             back.quadTo(3, 3, 3, 5);
             back.lineTo(3, 14);
             back.quadTo(3, 16, 5, 16);
             d.path(back);
         }},
        {QStringLiteral("doc.badge.gearshape"),
         [](const Pen& d) {
             QPainterPath doc;
             doc.moveTo(12, 21);
             doc.lineTo(6, 21);
             doc.quadTo(4, 21, 4, 19);
             doc.lineTo(4, 5);
             doc.quadTo(4, 3, 6, 3);
             doc.lineTo(12.5, 3);
             doc.lineTo(17.5, 8);
             doc.lineTo(17.5, 11);
             d.path(doc);
             QPainterPath gear;
             gear.addEllipse(QPointF(17.5, 17.5), 2.2, 2.2);
             d.path(gear);
             for (int i = 0; i < 6; ++i) {
                 QTransform t;
                 t.translate(17.5, 17.5);
                 t.rotate(i * 60);
                 d.line(t.map(QPointF(0, 3.4)), t.map(QPointF(0, 4.6)));
             }
         }},
        {QStringLiteral("xmark.circle.fill"),
         [](const Pen& d) {
             QPainterPath disc;
             disc.addEllipse(QPointF(12, 12), 9.5, 9.5);
             d.fill(disc);
             QPen cut = d.p.pen();
             d.p.save();
             d.p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
             cut.setColor(Qt::black);
             d.p.setPen(cut);
             d.line({8.5, 8.5}, {15.5, 15.5});
             d.line({15.5, 8.5}, {8.5, 15.5});
             d.p.restore();
         }},
        {QStringLiteral("camera.viewfinder"),
         [](const Pen& d) {
             QPainterPath corners;
             corners.moveTo(3, 8);
             corners.lineTo(3, 3);
             corners.lineTo(8, 3);
             corners.moveTo(16, 3);
             corners.lineTo(21, 3);
             corners.lineTo(21, 8);
             corners.moveTo(21, 16);
             corners.lineTo(21, 21);
             corners.lineTo(16, 21);
             corners.moveTo(8, 21);
             corners.lineTo(3, 21);
             corners.lineTo(3, 16);
             d.path(corners);
             QPainterPath lens;
             lens.addEllipse(QPointF(12, 12), 3.5, 3.5);
             d.path(lens);
         }},
        {QStringLiteral("mic"),
         [](const Pen& d) {
             d.rect(QRectF(9, 2.5, 6, 11.5), 3);
             QPainterPath cup;
             cup.moveTo(5.5, 11);
             cup.cubicTo(5.5, 15, 8.5, 17.5, 12, 17.5);
             cup.cubicTo(15.5, 17.5, 18.5, 15, 18.5, 11);
             d.path(cup);
             d.line({12, 17.5}, {12, 21.5});
         }},
    };
    return table;
}

} // namespace

bool exists(const QString& name) {
    return drawers().contains(name);
}

void paint(QPainter& painter, const QString& name, const QRectF& box, const QColor& color, bool filled) {
    const auto found = drawers().constFind(name);
    if (found == drawers().constEnd() || box.isEmpty()) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double side = std::min(box.width(), box.height());
    painter.translate(box.center().x() - side / 2, box.center().y() - side / 2);
    painter.scale(side / grid, side / grid);
    QPen pen(color, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    (*found)(Pen{painter, color, filled});
    painter.restore();
}

} // namespace vistrel::StudioLineSymbol
