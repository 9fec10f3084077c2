#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace vistrel {

// A drawn face: skin-toned oval, dark brows and eyes, a shaded nose and a mouth, softened.
inline QImage drawnFace() {
    QImage image(480, 360, QImage::Format_RGB32);
    image.fill(QColor(0xD8, 0xDC, 0xE2));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(240, 180);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3A, 0x2A, 0x20));
    p.drawEllipse(c + QPointF(0, -30), 92, 112); // hair behind
    p.setBrush(QColor(0xE8, 0xB8, 0x98));
    p.drawEllipse(c + QPointF(0, 10), 78, 100);
    p.setBrush(QColor(0x40, 0x2A, 0x20));
    for (const int side : {-1, 1}) {
        p.drawRoundedRect(QRectF(c.x() + side * 34 - 20, c.y() - 38, 40, 8), 4, 4); // brow
        p.setBrush(Qt::white);
        p.drawEllipse(c + QPointF(side * 34, -14), 15, 8);
        p.setBrush(QColor(0x20, 0x18, 0x14));
        p.drawEllipse(c + QPointF(side * 34, -14), 7, 7);
        p.setBrush(QColor(0x40, 0x2A, 0x20));
    }
    p.setBrush(QColor(0xC8, 0x94, 0x78));
    QPainterPath nose;
    nose.moveTo(c + QPointF(0, -8));
    nose.lineTo(c + QPointF(-12, 30));
    nose.lineTo(c + QPointF(12, 30));
    p.drawPath(nose);
    p.setBrush(QColor(0x9A, 0x44, 0x44));
    p.drawEllipse(c + QPointF(0, 58), 26, 9);
    p.end();
    return image.scaled(240, 180, Qt::KeepAspectRatio, Qt::SmoothTransformation).scaled(480, 360, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace vistrel
