#pragma once

namespace vistrel::GlassBackdrop {

// The tint laid over the translucent backdrop of the glass theme, and its opacity.
inline constexpr const char* tint = "#120F24";
inline constexpr double opacity = 0.8;
inline constexpr double highContrastOpacity = 0.9;

} // namespace vistrel::GlassBackdrop
