#include "Vistrel/recording/overlays/TakeSymbols.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace vistrel::TakeSymbols {

void paint(QPainter& painter, Symbol symbol, const QRectF& square, const QColor& color) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double s = std::min(square.width(), square.height());
    const QRectF box(square.center().x() - s / 2, square.center().y() - s / 2, s, s);
    const QPointF c = box.center();
    switch (symbol) {
    case Symbol::pause: {
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        const double barWidth = s * 0.26, barHeight = s * 0.8, gap = s * 0.18;
        painter.drawRoundedRect(
            QRectF(c.x() - gap / 2 - barWidth, c.y() - barHeight / 2, barWidth, barHeight), 1, 1);
        painter.drawRoundedRect(QRectF(c.x() + gap / 2, c.y() - barHeight / 2, barWidth, barHeight), 1, 1);
        break;
    }
    case Symbol::play: {
        painter.setPen(QPen(color, s * 0.08, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(color);
        const double h = s * 0.8;
        painter.drawPolygon(QPolygonF{
            {c.x() - h * 0.36, c.y() - h / 2}, {c.x() + h * 0.5, c.y()}, {c.x() - h * 0.36, c.y() + h / 2}});
        break;
    }
    case Symbol::restart: {
        const double r = s * 0.36, w = s * 0.13;
        painter.setPen(QPen(color, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        const QRectF ring(c.x() - r, c.y() - r, 2 * r, 2 * r);
        // From the top, round clockwise to the upper left, leaving a gap for the arrow head.
        painter.drawArc(ring, 100 * 16, -310 * 16);
        const QPointF tip(c.x() - r * std::cos(qDegreesToRadians(80.0)),
                          c.y() - r * std::sin(qDegreesToRadians(80.0)));
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        const double a = s * 0.22;
        painter.drawPolygon(QPolygonF{{tip.x() - a * 0.9, tip.y()},
                                      {tip.x() + a * 0.3, tip.y() - a * 0.75},
                                      {tip.x() + a * 0.3, tip.y() + a * 0.75}});
        break;
    }
    case Symbol::trash: {
        const double w = s * 0.1;
        painter.setPen(QPen(color, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        const double top = box.top() + s * 0.22;
        painter.drawLine(QPointF(box.left() + s * 0.14, top), QPointF(box.right() - s * 0.14, top));
        painter.drawLine(QPointF(c.x() - s * 0.1, box.top() + s * 0.1),
                         QPointF(c.x() + s * 0.1, box.top() + s * 0.1));
        QPainterPath can;
        can.moveTo(box.left() + s * 0.24, top);
        can.lineTo(box.left() + s * 0.3, box.bottom() - s * 0.1);
        can.lineTo(box.right() - s * 0.3, box.bottom() - s * 0.1);
        can.lineTo(box.right() - s * 0.24, top);
        painter.drawPath(can);
        painter.drawLine(QPointF(c.x() - s * 0.08, top + s * 0.16),
                         QPointF(c.x() - s * 0.08, box.bottom() - s * 0.24));
        painter.drawLine(QPointF(c.x() + s * 0.08, top + s * 0.16),
                         QPointF(c.x() + s * 0.08, box.bottom() - s * 0.24));
        break;
    }
    case Symbol::stop: {
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        const double side = s * 0.72;
        painter.drawRoundedRect(QRectF(c.x() - side / 2, c.y() - side / 2, side, side), s * 0.14, s * 0.14);
        break;
    }
    }
    painter.restore();
}

} // namespace vistrel::TakeSymbols
