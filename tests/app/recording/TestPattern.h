#pragma once

// Pictures and sound made up for recording tests: a moving test pattern and a sine tone.

#include "Vistrel/capture/SampleTime.h"

#include <QImage>
#include <QPainter>

#include <cmath>
#include <numbers>

namespace vistrel::test {

inline QImage testPattern(QSize size, int frame) {
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    const QColor bars[] = {Qt::white, Qt::yellow, Qt::cyan, Qt::green, Qt::magenta, Qt::red, Qt::blue};
    const int barWidth = size.width() / 7 + 1;
    for (int i = 0; i < 7; ++i) painter.fillRect(i * barWidth, 0, barWidth, size.height(), bars[i]);
    painter.fillRect((frame * 8) % size.width(), size.height() / 3, size.width() / 10, size.height() / 3, Qt::black);
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, 0, size.width(), 40), Qt::AlignCenter, QStringLiteral("frame %1").arg(frame));
    return image;
}

inline AudioSample sine(double startSeconds, int frames, int channels = 1, float amplitude = 0.5f) {
    AudioSample sample;
    sample.time = SampleTime::fromSeconds(startSeconds, 48000).value();
    sample.channels = channels;
    sample.sampleRate = 48000;
    const std::int64_t first = std::llround(startSeconds * 48000);
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            sample.samples.push_back(amplitude * float(std::sin(2 * std::numbers::pi * 440 * double(first + i) / 48000)));
    return sample;
}

inline SampleTime at(double seconds) { return SampleTime::fromSeconds(seconds, 600).value(); }

} // namespace vistrel::test
