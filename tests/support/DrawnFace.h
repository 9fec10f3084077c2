#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace vistrel {

// A face centred on `c`, `s` times the size of drawnFace()'s: hair behind, a skin-toned oval, dark
// brows and eyes, a shaded nose and a mouth.
inline void drawFace(QPainter& p, QPointF c, double s) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3A, 0x2A, 0x20));
    p.drawEllipse(c + QPointF(0, -30) * s, 92 * s, 112 * s); // hair behind
    p.setBrush(QColor(0xE8, 0xB8, 0x98));
    p.drawEllipse(c + QPointF(0, 10) * s, 78 * s, 100 * s);
    p.setBrush(QColor(0x40, 0x2A, 0x20));
    for (const int side : {-1, 1}) {
        p.drawRoundedRect(QRectF(c.x() + (side * 34 - 20) * s, c.y() - 38 * s, 40 * s, 8 * s), 4 * s, 4 * s); // brow
        p.setBrush(Qt::white);
        p.drawEllipse(c + QPointF(side * 34, -14) * s, 15 * s, 8 * s);
        p.setBrush(QColor(0x20, 0x18, 0x14));
        p.drawEllipse(c + QPointF(side * 34, -14) * s, 7 * s, 7 * s);
        p.setBrush(QColor(0x40, 0x2A, 0x20));
    }
    p.setBrush(QColor(0xC8, 0x94, 0x78));
    QPainterPath nose;
    nose.moveTo(c + QPointF(0, -8) * s);
    nose.lineTo(c + QPointF(-12, 30) * s);
    nose.lineTo(c + QPointF(12, 30) * s);
    p.drawPath(nose);
    p.setBrush(QColor(0x9A, 0x44, 0x44));
    p.drawEllipse(c + QPointF(0, 58) * s, 26 * s, 9 * s);
}

// A drawn face on a plain light background, softened.
inline QImage drawnFace() {
    QImage image(480, 360, QImage::Format_RGB32);
    image.fill(QColor(0xD8, 0xDC, 0xE2));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawFace(p, QPointF(240, 180), 1);
    p.end();
    return image.scaled(240, 180, Qt::KeepAspectRatio, Qt::SmoothTransformation).scaled(480, 360, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace vistrel
