#pragma once

#include <QByteArray>
#include <QRect>
#include <QRgb>
#include <QSize>

#include <cstdint>
#include <optional>
#include <vector>

namespace vistrel {

// One image of an animated GIF: the pixels of `area` as indices into a colour table of its own,
// left in place under the next image. Where an index is the transparent one, the picture before
// shows through.
struct GIFFrame {
    QRect area;                                   // within the screen, not empty
    std::vector<QRgb> palette;                    // 1...256 colours, the transparent entry included
    std::vector<std::uint8_t> indices;            // area's width × height, row by row
    std::optional<std::uint8_t> transparentIndex; // an entry of `palette`
    int delayHundredths = 0;                      // clamped to 0...65535 when encoded
};

// The frame's blocks as the file holds them: graphic control, image descriptor, colour table and
// the LZW-coded indices. Empty when the frame does not lie within a screen of `screen` or its
// palette or indices do not match it. Pure and thread-safe.
QByteArray encodeGIFFrame(const GIFFrame& frame, QSize screen);

} // namespace vistrel
