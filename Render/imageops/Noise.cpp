#include "Render/imageops/Noise.h"

#include "Render/imageops/ImageLimits.h"

#include <algorithm>

namespace vistrel::imageops {
namespace {

// A strong 64-bit mixing function (the finaliser of SplitMix64).
uint64_t mix(uint64_t value) {
    value += 0x9e3779b97f4a7c15ULL;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
    return value ^ (value >> 31);
}

// 64 random bits for a group of pixels of one row.
uint64_t bitsFor(uint64_t seedKey, int group, int y) {
    return mix(seedKey ^ (uint64_t(uint32_t(y)) << 32 | uint32_t(group)));
}

} // namespace

QImage noiseImage(QSize size, uint64_t seed, NoiseKind kind) {
    if (!boundedImageSize(size)) return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    const uint64_t seedKey = mix(seed);
    // One draw serves eight grey pixels (a byte each) or two coloured ones (three bytes each).
    const int perDraw = kind == NoiseKind::Grey ? 8 : 2;
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<uint32_t*>(image.scanLine(y));
        for (int group = 0; group * perDraw < size.width(); ++group) {
            const uint64_t bits = bitsFor(seedKey, group, y);
            const int end = std::min(perDraw, size.width() - group * perDraw);
            for (int slot = 0; slot < end; ++slot) {
                const uint32_t value = kind == NoiseKind::Grey
                                           ? (uint32_t(bits >> (8 * slot)) & 0xff) * 0x010101u
                                           : uint32_t(bits >> (24 * slot)) & 0xffffff;
                row[group * perDraw + slot] = 0xff000000u | value;
            }
        }
    }
    return image;
}

} // namespace vistrel::imageops
