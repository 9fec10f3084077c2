#include "Vistrel/platform/linux/pipewire/PipeWireFrames.h"

#include <cstring>

namespace vistrel {
namespace {

// The format whose bytes in memory match `pixels` on this (little-endian) machine, and whether
// the alpha channel is straight and needs premultiplying.
QImage::Format formatOf(PipeWirePixels pixels) {
    switch (pixels) {
    case PipeWirePixels::bgrx: return QImage::Format_RGB32;
    case PipeWirePixels::bgra: return QImage::Format_ARGB32;
    case PipeWirePixels::rgbx: return QImage::Format_RGBX8888;
    case PipeWirePixels::rgba: return QImage::Format_RGBA8888;
    case PipeWirePixels::xrgb:
    case PipeWirePixels::xbgr: return QImage::Format_Invalid; // swizzled by hand below
    }
    return QImage::Format_Invalid;
}

bool fits(const std::uint8_t* data, std::int64_t sizeBytes, QSize size, int stride) {
    if (!data || size.isEmpty() || stride < size.width() * 4) return false;
    return std::int64_t(stride) * (size.height() - 1) + std::int64_t(size.width()) * 4 <= sizeBytes;
}

// Rows of `source` (frame layout) copied into an RGB32/ARGB32 image of `rect`.
QImage copied(const std::uint8_t* data, int stride, QRect rect, PipeWirePixels pixels, QImage::Format target) {
    QImage image(rect.size(), target);
    if (image.isNull()) return {};
    const QImage::Format format = formatOf(pixels);
    for (int y = 0; y < rect.height(); ++y) {
        const std::uint8_t* row = data + std::int64_t(stride) * (rect.y() + y) + std::int64_t(rect.x()) * 4;
        auto* out = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        if (format != QImage::Format_Invalid && image.format() == format) {
            std::memcpy(out, row, std::size_t(rect.width()) * 4);
            continue;
        }
        for (int x = 0; x < rect.width(); ++x) {
            const std::uint8_t* p = row + x * 4;
            std::uint8_t r = 0, g = 0, b = 0, a = 255;
            switch (pixels) {
            case PipeWirePixels::bgrx: b = p[0], g = p[1], r = p[2]; break;
            case PipeWirePixels::bgra: b = p[0], g = p[1], r = p[2], a = p[3]; break;
            case PipeWirePixels::rgbx: r = p[0], g = p[1], b = p[2]; break;
            case PipeWirePixels::rgba: r = p[0], g = p[1], b = p[2], a = p[3]; break;
            case PipeWirePixels::xrgb: r = p[1], g = p[2], b = p[3]; break;
            case PipeWirePixels::xbgr: b = p[1], g = p[2], r = p[3]; break;
            }
            if (target == QImage::Format_RGB32) a = 255;
            out[x] = (std::uint32_t(a) << 24) | (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | b;
        }
    }
    return image;
}

} // namespace

QImage PipeWireFrames::picture(const PipeWirePlane& plane, QRect crop) {
    if (!fits(plane.data, plane.sizeBytes, plane.size, plane.stride)) return {};
    const QRect frame(QPoint(0, 0), plane.size);
    const QRect rect = crop.isEmpty() ? frame : crop;
    if (!frame.contains(rect)) return {};
    return copied(plane.data, plane.stride, rect, plane.pixels, QImage::Format_RGB32);
}

QImage PipeWireFrames::cursorPicture(const std::uint8_t* data, std::int64_t sizeBytes, QSize size, int stride,
                                     PipeWirePixels pixels) {
    if (!fits(data, sizeBytes, size, stride)) return {};
    // Cursor bitmaps carry straight alpha.
    return copied(data, stride, QRect(QPoint(0, 0), size), pixels, QImage::Format_ARGB32)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

double PipeWireFrames::drawnAt(std::optional<std::int64_t> stampNanoseconds, double arrived) {
    if (!stampNanoseconds || *stampNanoseconds <= 0) return arrived;
    const double stamp = double(*stampNanoseconds) * 1e-9;
    return stamp <= arrived && arrived - stamp <= kStampAgeSeconds ? stamp : arrived;
}

} // namespace vistrel
