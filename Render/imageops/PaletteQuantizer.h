#pragma once

#include <QImage>
#include <QRgb>

#include <cstdint>
#include <vector>

namespace vistrel::imageops {

// An image as palette indices, row by row, for formats limited to a few colours.
struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<QRgb> palette;      // 1...256 opaque colours
    std::vector<std::uint8_t> indices; // width × height entries into `palette`

    bool isNull() const { return palette.empty(); }
};

// The image reduced to at most `maxColors` (2...256) colours of its own by median cut over a
// histogram of 15-bit colours: the box with the widest channel spread is split at its median
// pixel until there are enough boxes, and each box's colour is the average of its pixels.
// Alpha is ignored (the image is taken as opaque). A null image gives a null result. Pure.
IndexedImage quantize(const QImage& image, int maxColors = 256);

// The same with the palette made of the pixels where `counted` (one entry per pixel, row by row)
// is not zero; the indices of the other pixels mean nothing. A mask
// of the wrong size or with no counted pixel gives a null result. Pure.
IndexedImage quantize(const QImage& image, const std::vector<std::uint8_t>& counted, int maxColors = 256);

} // namespace vistrel::imageops
