#pragma once

// Conventions shared by every image operation in this folder:
// - geometry is in image pixels with the origin at the top left and y downwards (QImage's own
//   coordinates), pixel centres at half-integer positions;
// - results are QImage::Format_ARGB32_Premultiplied, 8-bit sRGB, whatever the input format;
// - every operation is a pure function of its arguments: no shared state, safe to call from many
//   threads at once, and the same inputs give byte-identical results;
// - parameters that are not finite, negative or out of range are clamped or refused as each
//   header says, never trusted.

namespace vistrel::imageops {

// What an operation reads beyond an image's edges.
enum class EdgeMode {
    Clamp,       // the edge pixels repeat outwards: a blurred picture keeps full strength at its border
    Transparent, // outside is empty: a blurred shape fades out towards the border
};

} // namespace vistrel::imageops
