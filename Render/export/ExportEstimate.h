#pragma once

#include "Render/export/ExportSettings.h"

#include <array>
#include <cstdint>

namespace vistrel {

// A quick guess at the size of an exported file and at how long the export takes, shown before
// anything is rendered.
struct ExportEstimate {
    // The H.264 bitrate of a 16:9 frame with this short side at 30 frames per second.
    struct Bitrate {
        int height;
        double mbps;
    };

    static constexpr std::array<Bitrate, 4> bitrates = {
        {{720, 5.0}, {1080, 10.0}, {1440, 18.0}, {2160, 34.0}}};
    static constexpr double overheadMbps = 0.16;     // audio and container, added to every video
    static constexpr double gifBytesPerPixel = 0.12; // of GIF output, per pixel and frame

    std::int64_t bytes = 0;
    double seconds = 0;

    bool operator==(const ExportEstimate&) const = default;

    // Megabits per second of the video stream; 0 for an empty size. A frame rate below 1
    // counts as 1.
    static double videoMbps(ExportSettings::Codec codec, int frameRate, double width, double height);

    // 0 bytes and 0 seconds when the duration is not positive and finite or the size is
    // unusable. `codec` is ignored for GIF.
    static ExportEstimate estimate(ExportSettings::Format format, ExportSettings::Codec codec, int frameRate,
                                   double width, double height, double durationSeconds);
};

} // namespace vistrel
