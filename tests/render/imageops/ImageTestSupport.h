#pragma once

// Small image helpers for the image-operation tests.

#include <QColor>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace vistrel::imageops::testing {

inline QImage solid(QSize size, QColor color) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

inline int channel(const QImage& image, int x, int y, int shift) {
    return int((reinterpret_cast<const QRgb*>(image.constScanLine(y))[x] >> shift) & 0xff);
}
inline int alphaAt(const QImage& image, int x, int y) {
    return channel(image, x, y, 24);
}
inline int redAt(const QImage& image, int x, int y) {
    return channel(image, x, y, 16);
}
inline int greenAt(const QImage& image, int x, int y) {
    return channel(image, x, y, 8);
}
inline int blueAt(const QImage& image, int x, int y) {
    return channel(image, x, y, 0);
}
inline QRgb pixelAt(const QImage& image, int x, int y) {
    return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
}

// Largest difference of any channel of any pixel; images must have one size and format.
inline int maxDifference(const QImage& a, const QImage& b) {
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            for (int shift = 0; shift < 32; shift += 8)
                worst = std::max(worst, std::abs(channel(a, x, y, shift) - channel(b, x, y, shift)));
    return worst;
}

// True when no colour channel exceeds alpha anywhere (a valid premultiplied image).
inline bool isPremultipliedValid(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int a = alphaAt(image, x, y);
            if (redAt(image, x, y) > a || greenAt(image, x, y) > a || blueAt(image, x, y) > a) return false;
        }
    return true;
}

inline long long alphaSum(const QImage& image) {
    long long sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            sum += alphaAt(image, x, y);
    return sum;
}

// A pattern with detail in every channel, deterministic.
inline QImage pattern(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const int a = 128 + (x * 7 + y * 3) % 128;
            image.setPixel(x, y, qPremultiply(qRgba((x * 13) % 256, (y * 29) % 256, ((x ^ y) * 5) % 256, a)));
        }
    return image;
}

} // namespace vistrel::imageops::testing
