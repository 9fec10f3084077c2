#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>

namespace vistrel::PngEncoder {

// A PNG of a 32-bit picture, written on several threads: the rows are filtered as libpng's
// adaptive choice does (the filter whose bytes sum smallest) and compressed in bands at zlib's
// fastest level, each band a run of blocks of its own in the one zlib stream, so a file decodes
// anywhere and is within a few per cent of a one-thread encoding's size. Opaque pictures are
// stored as RGB, the others as straight RGBA; `dotsPerMeter` goes into the pHYs chunk (none for
// 0). Nothing for a null picture or a format other than RGB32, ARGB32 and
// ARGB32_Premultiplied.
std::optional<QByteArray> encode(const QImage& image, int dotsPerMeter);

} // namespace vistrel::PngEncoder
