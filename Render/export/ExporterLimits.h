#pragma once

namespace vistrel::Exporter {

// The longest GIF, in seconds of edited video, as the user is told it.
inline constexpr double maxGIFSeconds = 60.0;
// The most frames a GIF may hold.
inline constexpr int maxGIFFrames = 1500;

} // namespace vistrel::Exporter
