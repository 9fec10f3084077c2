#pragma once

// What a PipeWire video buffer holds, turned into what the grab stream hands on: the picture
// (RGB32, cropped to the part asked for, or fitted into the output size) and the pointer the
// stream's cursor metadata carries. Pure functions on plain memory, so recorded buffers can be
// fed to them without a PipeWire daemon.

#include <QImage>
#include <QPoint>
#include <QRect>

#include <cstdint>
#include <optional>

namespace vistrel {

// The packed 32-bit layouts a screen stream offers, by their order of bytes in memory.
enum class PipeWirePixels { bgrx, bgra, rgbx, rgba, xrgb, xbgr };

struct PipeWirePlane {
    const std::uint8_t* data = nullptr;
    std::int64_t sizeBytes = 0; // bytes readable from data
    int stride = 0;
    QSize size; // the stream's frame size
    PipeWirePixels pixels = PipeWirePixels::bgrx;
};

// The pointer as a buffer's cursor metadata tells it: where its hot spot is within the stream's
// frame, and a new picture when the metadata carries one.
struct StreamCursor {
    bool visible = false;
    QPoint position;
    std::optional<QImage> image; // premultiplied ARGB
    QPoint hotspot;
};

struct PipeWireFrames {
    // The picture of `crop` (frame pixels; an empty one takes the whole frame) as RGB32; a null
    // image when the plane is too small for its size and stride or the crop leaves the frame.
    static QImage picture(const PipeWirePlane& plane, QRect crop = {});
    // A bitmap of the cursor metadata (its own size and stride) as premultiplied ARGB; a null
    // image when it does not fit in `sizeBytes`.
    static QImage cursorPicture(const std::uint8_t* data, std::int64_t sizeBytes, QSize size, int stride,
                                PipeWirePixels pixels);

    // A stamp older than this is taken for one on another clock.
    static constexpr double kStampAgeSeconds = 5.0;
    // When a picture that arrived at host time `arrived` (CLOCK_MONOTONIC seconds) was drawn: its
    // buffer header's stamp (nanoseconds, the clock desktops stamp their screen frames with),
    // when it has one on that clock, from before its arrival; else its arrival. A compositor
    // sends a picture some time after it drew it, so only the stamp tells whether it was drawn
    // after something left the screen.
    static double drawnAt(std::optional<std::int64_t> stampNanoseconds, double arrived);
};

} // namespace vistrel
