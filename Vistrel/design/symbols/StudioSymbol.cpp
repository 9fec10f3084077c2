#include "Vistrel/design/symbols/StudioSymbol.h"

#include "Vistrel/design/theme/ThemeContext.h"

#include <QHash>
#include <QPainter>
#include <QPainterPathStroker>

#include <cmath>
#include <functional>
#include <numbers>

namespace vistrel {

namespace {

QPainterPath stroked(const QPainterPath& line, double width, Qt::PenCapStyle cap = Qt::RoundCap) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(cap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(line).simplified();
}

QPainterPath roundedRect(const QRectF& rect, double radius) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

QPainterPath ellipse(QPointF center, double rx, double ry) {
    QPainterPath path;
    path.addEllipse(center, rx, ry);
    return path;
}

// An exclamation mark to cut out of a filled shape, its bar from `top` to `bottom`.
QPainterPath exclamation(double x, double top, double bottom, double width) {
    QPainterPath bar;
    bar.moveTo(x, top);
    bar.lineTo(x, bottom);
    return stroked(bar, width).united(ellipse({x, bottom + width * 1.45}, width * 0.62, width * 0.62));
}

QPainterPath triangleWarning() {
    QPainterPath triangle;
    triangle.moveTo(0.5, 0.08);
    triangle.lineTo(0.95, 0.88);
    triangle.lineTo(0.05, 0.88);
    triangle.closeSubpath();
    // Rounding the corners: the outline stroked with round joins, united with the body.
    const QPainterPath body = triangle.united(stroked(triangle, 0.1));
    return body.subtracted(exclamation(0.5, 0.38, 0.62, 0.085));
}

QPainterPath lockFilled() {
    QPainterPath shackle;
    shackle.moveTo(0.3, 0.48);
    shackle.lineTo(0.3, 0.32);
    shackle.arcTo(QRectF(0.3, 0.1, 0.4, 0.4), 180, -180);
    shackle.lineTo(0.7, 0.48);
    return stroked(shackle, 0.1, Qt::FlatCap).united(roundedRect({0.17, 0.44, 0.66, 0.5}, 0.08));
}

// An arc of the circle around the centre with an arrow head at its end, clockwise from `start`
// degrees (0 at the right, y down) over `sweep` degrees.
QPainterPath arrowArc(double start, double sweep) {
    const QPointF c(0.5, 0.5);
    const double r = 0.33;
    QPainterPath arc;
    const double a0 = start * std::numbers::pi / 180;
    arc.moveTo(c + QPointF(r * std::cos(a0), r * std::sin(a0)));
    arc.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), -start, -sweep);
    const double a1 = (start + sweep) * std::numbers::pi / 180;
    const QPointF tip = c + QPointF(r * std::cos(a1), r * std::sin(a1));
    const QPointF tangent(-std::sin(a1), std::cos(a1));
    const QPointF normal(std::cos(a1), std::sin(a1));
    QPainterPath head;
    head.moveTo(tip + tangent * 0.14);
    head.lineTo(tip + normal * 0.12 - tangent * 0.02);
    head.lineTo(tip - normal * 0.12 - tangent * 0.02);
    head.closeSubpath();
    return stroked(arc, 0.085, Qt::FlatCap).united(head);
}

QPainterPath circlePath() {
    return arrowArc(200, 120).united(arrowArc(20, 120));
}

QPainterPath cloudWarning() {
    QPainterPath cloud = ellipse({0.3, 0.6}, 0.2, 0.2);
    cloud = cloud.united(ellipse({0.53, 0.45}, 0.26, 0.26));
    cloud = cloud.united(ellipse({0.74, 0.6}, 0.2, 0.2));
    cloud = cloud.united(roundedRect({0.1, 0.55, 0.84, 0.25}, 0.12));
    return cloud.subtracted(exclamation(0.52, 0.36, 0.57, 0.075));
}

QPainterPath film() {
    // An outlined frame split into side strips and a picture, with one rung across each strip:
    // lines rather than small holes, so it still reads as film at 12 points.
    QPainterPath frame;
    frame.addRoundedRect(QRectF(0.12, 0.16, 0.76, 0.68), 0.1, 0.1);
    QPainterPath lines = stroked(frame, 0.09);
    for (const double x : {0.33, 0.67}) {
        QPainterPath bar;
        bar.moveTo(x, 0.18);
        bar.lineTo(x, 0.82);
        lines = lines.united(stroked(bar, 0.08, Qt::FlatCap));
    }
    for (const double x : {0.12, 0.67}) {
        QPainterPath rung;
        rung.moveTo(x, 0.5);
        rung.lineTo(x + 0.21, 0.5);
        lines = lines.united(stroked(rung, 0.08, Qt::FlatCap));
    }
    return lines;
}

QPainterPath personFilled() {
    QPainterPath shoulders;
    shoulders.moveTo(0.14, 0.92);
    shoulders.cubicTo(0.14, 0.62, 0.32, 0.55, 0.5, 0.55);
    shoulders.cubicTo(0.68, 0.55, 0.86, 0.62, 0.86, 0.92);
    shoulders.closeSubpath();
    return ellipse({0.5, 0.29}, 0.19, 0.19).united(shoulders);
}

QPainterPath polyline(std::initializer_list<QPointF> points, double width) {
    QPainterPath line;
    bool first = true;
    for (const QPointF& p : points) {
        if (first)
            line.moveTo(p);
        else
            line.lineTo(p);
        first = false;
    }
    return stroked(line, width);
}

QPainterPath plus() {
    return polyline({{0.5, 0.16}, {0.5, 0.84}}, 0.11).united(polyline({{0.16, 0.5}, {0.84, 0.5}}, 0.11));
}

QPainterPath playFilled() {
    QPainterPath triangle;
    triangle.moveTo(0.26, 0.14);
    triangle.lineTo(0.86, 0.5);
    triangle.lineTo(0.26, 0.86);
    triangle.closeSubpath();
    return triangle.united(stroked(triangle, 0.08));
}

QPainterPath pauseFilled() {
    return roundedRect({0.22, 0.14, 0.2, 0.72}, 0.05).united(roundedRect({0.58, 0.14, 0.2, 0.72}, 0.05));
}

QPainterPath folder() {
    QPainterPath tab;
    tab.moveTo(0.08, 0.28);
    tab.lineTo(0.08, 0.22);
    tab.quadTo(0.08, 0.16, 0.14, 0.16);
    tab.lineTo(0.38, 0.16);
    tab.lineTo(0.46, 0.26);
    tab.lineTo(0.86, 0.26);
    tab.quadTo(0.92, 0.26, 0.92, 0.32);
    tab.lineTo(0.92, 0.4);
    tab.lineTo(0.08, 0.4);
    tab.closeSubpath();
    return tab.united(roundedRect({0.08, 0.34, 0.84, 0.52}, 0.07));
}

QPainterPath keyboard() {
    QPainterPath body = roundedRect({0.04, 0.22, 0.92, 0.56}, 0.08);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 6; ++col)
            body = body.subtracted(roundedRect({0.12 + col * 0.13, 0.3 + row * 0.13, 0.09, 0.08}, 0.015));
    return body.subtracted(roundedRect({0.25, 0.59, 0.5, 0.09}, 0.02));
}

QPainterPath sparkle(QPointF c, double r) {
    QPainterPath star;
    const double w = r * 0.22;
    star.moveTo(c.x(), c.y() - r);
    star.quadTo(c.x() + w, c.y() - w, c.x() + r, c.y());
    star.quadTo(c.x() + w, c.y() + w, c.x(), c.y() + r);
    star.quadTo(c.x() - w, c.y() + w, c.x() - r, c.y());
    star.quadTo(c.x() - w, c.y() - w, c.x(), c.y() - r);
    star.closeSubpath();
    return star;
}

QPainterPath sparkles() {
    return sparkle({0.42, 0.56}, 0.36).united(sparkle({0.78, 0.22}, 0.18)).united(sparkle({0.8, 0.8}, 0.12));
}

using Maker = std::function<QPainterPath()>;

const QHash<QString, Maker>& makers() {
    static const QHash<QString, Maker> table = {
        {QStringLiteral("exclamationmark.triangle.fill"), triangleWarning},
        {QStringLiteral("lock.fill"), lockFilled},
        {QStringLiteral("arrow.triangle.2.circlepath"), circlePath},
        {QStringLiteral("exclamationmark.icloud.fill"), cloudWarning},
        {QStringLiteral("film"), film},
        {QStringLiteral("person.fill"), personFilled},
        {QStringLiteral("plus"), plus},
        {QStringLiteral("checkmark"),
         [] {
             return polyline({{0.16, 0.52}, {0.4, 0.76}, {0.84, 0.26}}, 0.11);
         }},
        {QStringLiteral("xmark"),
         [] {
             return polyline({{0.22, 0.22}, {0.78, 0.78}}, 0.1)
                 .united(polyline({{0.78, 0.22}, {0.22, 0.78}}, 0.1));
         }},
        {QStringLiteral("chevron.down"),
         [] {
             return polyline({{0.2, 0.36}, {0.5, 0.66}, {0.8, 0.36}}, 0.11);
         }},
        {QStringLiteral("chevron.right"),
         [] {
             return polyline({{0.36, 0.2}, {0.66, 0.5}, {0.36, 0.8}}, 0.11);
         }},
        {QStringLiteral("play.fill"), playFilled},
        {QStringLiteral("pause.fill"), pauseFilled},
        {QStringLiteral("folder.fill"), folder},
        {QStringLiteral("keyboard"), keyboard},
        {QStringLiteral("sparkles"), sparkles},
    };
    return table;
}

} // namespace

namespace StudioSymbol {

QPainterPath path(const QString& name) {
    // Paths are built once per name; the table of finished paths only grows.
    static QHash<QString, QPainterPath> cache;
    const auto cached = cache.constFind(name);
    if (cached != cache.constEnd()) return *cached;
    const auto maker = makers().constFind(name);
    QPainterPath made = maker == makers().constEnd() ? QPainterPath() : (*maker)();
    made.setFillRule(Qt::WindingFill);
    cache.insert(name, made);
    return made;
}

bool exists(const QString& name) {
    return makers().contains(name);
}

void paint(QPainter& painter, const QRectF& box, const QString& name, const QColor& color) {
    const double side = std::min(box.width(), box.height());
    if (side <= 0) return;
    QTransform transform;
    transform.translate(box.center().x() - side / 2, box.center().y() - side / 2);
    transform.scale(side, side);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPath(transform.map(path(name)));
    painter.restore();
}

} // namespace StudioSymbol

StudioSymbolView::StudioSymbolView(const QString& name, double size, const VColor& color, QWidget* parent)
    : QWidget(parent), m_name(name), m_size(size), m_color(color) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(QString());
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void StudioSymbolView::setName(const QString& name) {
    m_name = name;
    update();
}

void StudioSymbolView::setColor(const VColor& color) {
    m_color = color;
    update();
}

QSize StudioSymbolView::sizeHint() const {
    const int side = int(std::ceil(m_size));
    return {side, side};
}

void StudioSymbolView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    StudioSymbol::paint(painter, rect(), m_name, m_color.color(ThemeContext::of(this).palette));
}

} // namespace vistrel
