#pragma once

// Screen-like pictures for the recording benches: a desktop with a top bar and a window of text
// that moves a little from picture to picture (flat areas, text, motion), as a screen take shows.

#include <QColor>
#include <QImage>
#include <QPainter>

#include <vector>

namespace vistrel::bench {

inline std::vector<QImage> syntheticScreen(int count, int width = 1920, int height = 1080) {
    std::vector<QImage> frames;
    for (int i = 0; i < count; ++i) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(QColor(236, 238, 242));
        QPainter painter(&image);
        painter.fillRect(0, 0, width, 32, QColor(40, 44, 52));
        painter.fillRect(200 + i * 7 % 600, 150 + i * 3 % 300, 900, 600, Qt::white);
        painter.setPen(Qt::black);
        for (int line = 0; line < 20; ++line)
            painter.drawText(220 + i * 7 % 600, 190 + i * 3 % 300 + line * 26,
                             QStringLiteral("Line %1 of a document being edited, frame %2").arg(line).arg(i));
        frames.push_back(image);
    }
    return frames;
}

} // namespace vistrel::bench
