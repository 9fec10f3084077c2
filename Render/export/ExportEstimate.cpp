#include "Render/export/ExportEstimate.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vistrel {
namespace {

// Pixels a second of 1920 by 1080 at 30 frames per second: the load the time factors are
// measured against.
constexpr double kReferencePixelRate = 62'208'000;

double atLeastOne(int frameRate) {
    return std::max(1.0, static_cast<double>(frameRate));
}

std::int64_t roundedBytes(double bytes) {
    const double rounded = std::round(bytes);
    // 2^63 is the first double past the largest 64-bit integer.
    if (!(rounded < 9223372036854775808.0)) return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(rounded);
}

} // namespace

double ExportEstimate::videoMbps(ExportSettings::Codec codec, int frameRate, double width, double height) {
    if (!(width * height > 0)) return 0;
    const double shortSide = std::min(width, height);
    if (!(shortSide > 0)) return 0;

    // One pixel of tolerance, so a short side of 721 still counts as 720.
    const auto row = std::find_if(bitrates.begin(), bitrates.end(),
                                  [&](const Bitrate& b) { return b.height >= shortSide - 1; });
    const Bitrate reference = row != bitrates.end() ? *row : bitrates.back();
    const double referencePixels = double(reference.height) * reference.height * 16 / 9;

    double mbps = width * height * reference.mbps / referencePixels;
    if (codec == ExportSettings::Codec::hevc) mbps /= 2;
    return mbps * std::sqrt(atLeastOne(frameRate) / 30);
}

ExportEstimate ExportEstimate::estimate(ExportSettings::Format format, ExportSettings::Codec codec,
                                        int frameRate, double width, double height, double durationSeconds) {
    if (!(durationSeconds > 0) || !std::isfinite(durationSeconds) || !(width > 0) || !(height > 0) ||
        !std::isfinite(width) || !std::isfinite(height))
        return {};

    const double pixelRate = width * height * atLeastOne(frameRate);
    const double load = pixelRate / kReferencePixelRate;

    if (format == ExportSettings::Format::gif) {
        const double bytes = pixelRate * durationSeconds * gifBytesPerPixel;
        return {roundedBytes(bytes), std::max(2.0, durationSeconds * 0.4 * load + 1)};
    }
    const double mbps = videoMbps(codec, frameRate, width, height) + overheadMbps;
    const double bytes = mbps * 1'000'000 * 0.125 * durationSeconds;
    return {roundedBytes(bytes), std::max(2.0, durationSeconds * 0.15 * load + 1)};
}

} // namespace vistrel
