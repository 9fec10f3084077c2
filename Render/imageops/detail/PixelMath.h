#pragma once

// Integer helpers on packed premultiplied ARGB32 pixels. Two channels are processed at once in
// the 0x00ff00ff lanes; every division by 255 or 256 rounds to nearest, so repeated steps do
// not drift darker.

#include <QtGlobal>

#include <cstdint>

namespace vistrel::imageops::detail {

// x * a / 255 per channel, a in 0...255.
inline uint32_t multiplyPixel(uint32_t x, uint32_t a) {
    uint32_t t = (x & 0xff00ff) * a;
    t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
    t &= 0xff00ff;
    x = ((x >> 8) & 0xff00ff) * a;
    x = x + ((x >> 8) & 0xff00ff) + 0x800080;
    x &= 0xff00ff00;
    return x | t;
}

// x * a / 256 + y * b / 256 per channel, a + b = 256.
inline uint32_t mixPixels256(uint32_t x, uint32_t a, uint32_t y, uint32_t b) {
    uint32_t t = ((x & 0xff00ff) * a + (y & 0xff00ff) * b + 0x800080) >> 8;
    t &= 0xff00ff;
    x = (((x >> 8) & 0xff00ff) * a + ((y >> 8) & 0xff00ff) * b + 0x800080) & 0xff00ff00;
    return x | t;
}

// (x * a + y * b) / 255 per channel, a + b = 255.
inline uint32_t mixPixels255(uint32_t x, uint32_t a, uint32_t y, uint32_t b) {
    const auto divide255 = [](uint32_t lanes) {
        lanes += 0x800080;
        return ((lanes + ((lanes >> 8) & 0xff00ff)) >> 8) & 0xff00ff;
    };
    const uint32_t low = divide255((x & 0xff00ff) * a + (y & 0xff00ff) * b);
    const uint32_t high = divide255(((x >> 8) & 0xff00ff) * a + ((y >> 8) & 0xff00ff) * b);
    return high << 8 | low;
}

// Source-over compositing of premultiplied `src` onto `dst`.
inline uint32_t sourceOver(uint32_t dst, uint32_t src) {
    const uint32_t alpha = src >> 24;
    if (alpha == 255) return src;
    if (alpha == 0 && src == 0) return dst;
    return src + multiplyPixel(dst, 255 - alpha);
}

inline uint8_t clampToByte(int value) {
    return uint8_t(qBound(0, value, 255));
}

} // namespace vistrel::imageops::detail
