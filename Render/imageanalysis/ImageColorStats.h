#pragma once

// How colourful an image is: the mean chroma of its pixels, weighted by their opacity. A
// greyscale image measures 0, opaque pure red 1.

#include <QImage>
#include <QString>

#include <cstdint>
#include <optional>

namespace vistrel::ImageColorStats {

// Images with more pixels than this are decoded scaled down to fit, so a huge file cannot
// exhaust memory; the measure of a colour mean barely changes with the scale.
inline constexpr std::int64_t kMaxDecodedPixels = std::int64_t(1) << 25;

// Visits every `step`-th row and column (every pixel when `step` is below 2). 0 for an image
// without pixels, one that cannot be converted, or one that is fully transparent.
double meanChroma(const QImage& image, std::int64_t step);

// The first image of the file; none when it cannot be read.
std::optional<double> meanChroma(const QString& filePath, std::int64_t step);

} // namespace vistrel::ImageColorStats
