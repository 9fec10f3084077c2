#pragma once

#include "DrawnFace.h"

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vistrel {

// Whether the person sits in front of the camera or the room is empty.
enum class Sitter { present, away };

// A webcam's picture of someone at a desk: a room behind (a wall lit from the left, a window, a
// shelf of books, a plant) and a person, head and shoulders, whose face is centred on `face`
// (pixels) at `scale` times drawnFace()'s size. Softened and lightly grained like a camera's
// picture; the grain follows `seed`, so pictures of one clip differ as a real camera's do, and
// the empty room of the same seed differs from it exactly where the person is.
inline QImage drawnCameraPicture(QSize size, QPointF face, double scale, std::uint32_t seed, Sitter sitter) {
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    QLinearGradient wall(0, 0, w, 0);
    wall.setColorAt(0, QColor(0xE9, 0xE2, 0xD3));
    wall.setColorAt(1, QColor(0xB9, 0xB4, 0xA8));
    p.fillRect(image.rect(), wall);
    p.setPen(Qt::NoPen);
    // The window, its frame and the sky outside.
    p.setBrush(QColor(0xF4, 0xF1, 0xEA));
    p.drawRect(QRectF(0.05 * w, 0.08 * h, 0.22 * w, 0.5 * h));
    p.setBrush(QColor(0x9C, 0xC4, 0xE4));
    p.drawRect(QRectF(0.065 * w, 0.1 * h, 0.19 * w, 0.46 * h));
    p.setBrush(QColor(0xF4, 0xF1, 0xEA));
    p.drawRect(QRectF(0.155 * w, 0.1 * h, 0.01 * w, 0.46 * h));
    // The shelf with its books.
    p.setBrush(QColor(0x7A, 0x55, 0x38));
    p.drawRect(QRectF(0.68 * w, 0.36 * h, 0.3 * w, 0.025 * h));
    const QColor books[] = {QColor(0xB0, 0x3A, 0x2E), QColor(0x2E, 0x5E, 0x8E), QColor(0xD9, 0xA4, 0x41),
                            QColor(0x3F, 0x7D, 0x4E), QColor(0x6B, 0x4C, 0x8A)};
    for (int i = 0; i < 9; ++i) {
        const double bookHeight = (0.13 + 0.03 * (i % 3)) * h;
        p.setBrush(books[i % 5]);
        p.drawRect(QRectF((0.69 + 0.031 * i) * w, 0.36 * h - bookHeight, 0.026 * w, bookHeight));
    }
    // The plant in its pot.
    p.setBrush(QColor(0x4E, 0x8A, 0x3C));
    for (int leaf = -2; leaf <= 2; ++leaf)
        p.drawEllipse(QPointF((0.86 + 0.025 * leaf) * w, (0.62 - 0.03 * std::abs(leaf)) * h), 0.025 * w, 0.09 * h);
    p.setBrush(QColor(0xC0, 0x6A, 0x3A));
    p.drawRect(QRectF(0.82 * w, 0.68 * h, 0.08 * w, 0.12 * h));
    // The desk's edge.
    p.setBrush(QColor(0x8E, 0x6E, 0x50));
    p.drawRect(QRectF(0, 0.9 * h, w, 0.1 * h));

    // The person: shoulders in a jumper, the neck, then the face with its hair.
    if (sitter == Sitter::present) {
        const double s = scale;
        p.setBrush(QColor(0x2F, 0x6F, 0x73));
        QPainterPath body;
        body.moveTo(face + QPointF(-70, 150) * s);
        body.cubicTo(face + QPointF(-190, 165) * s, face + QPointF(-240, 210) * s, face + QPointF(-250, 400) * s);
        body.lineTo(face + QPointF(250, 400) * s);
        body.cubicTo(face + QPointF(240, 210) * s, face + QPointF(190, 165) * s, face + QPointF(70, 150) * s);
        body.closeSubpath();
        p.drawPath(body);
        p.setBrush(QColor(0xD8, 0xA6, 0x86));
        p.drawRect(QRectF(face + QPointF(-38, 80) * s, QSizeF(76, 90) * s));
        drawFace(p, face, s);
    }
    p.end();

    image = image.scaled(size / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    std::uint32_t state = seed * 2654435761u + 1;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            state = state * 1664525u + 1013904223u;
            const int grain = int(state >> 29) - 4; // -4...3
            const auto add = [grain](int c) { return std::clamp(c + grain, 0, 255); };
            line[x] = qRgb(add(qRed(line[x])), add(qGreen(line[x])), add(qBlue(line[x])));
        }
    }
    return image;
}

inline QImage drawnPerson(QSize size, QPointF face, double scale, std::uint32_t seed = 1) {
    return drawnCameraPicture(size, face, scale, seed, Sitter::present);
}

} // namespace vistrel
