#pragma once

namespace vistrel::Exporter {

// The longest GIF, in seconds of edited video, as the user is told it.
inline constexpr double maxGIFSeconds = 60.0;
// A GIF is refused only when it is longer than this: an edit a moment past the limit, which
// the user reads as 60 seconds, is still made.
inline constexpr double longestAcceptedGIFSeconds = maxGIFSeconds + 0.5;
// The most frames a GIF may hold.
inline constexpr int maxGIFFrames = 1500;

// The short sides an export is planned at; a request outside is brought inside.
inline constexpr int minShortSide = 144;
inline constexpr int maxShortSide = 2160;
// The frame rates a movie and a GIF are written at.
inline constexpr int maxVideoFrameRate = 120;
inline constexpr int maxGIFFrameRate = 50;

} // namespace vistrel::Exporter
