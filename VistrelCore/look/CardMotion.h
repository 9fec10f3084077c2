#pragma once

// Timing of card animations, in seconds, shared by everything that draws cards.
namespace vistrel::CardMotion {

// An overlay card comes in over its first half second.
inline constexpr double enter = 0.5;
// A card that adds time fades in over this long, unless it starts at the video's start.
inline constexpr double fadeIn = 0.35;
// A card fades out over this long, unless it ends at the video's end.
inline constexpr double fadeOut = 0.35;

} // namespace vistrel::CardMotion
