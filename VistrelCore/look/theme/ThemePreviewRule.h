#pragma once

#include "VistrelCore/look/theme/AppTheme.h"

namespace vistrel::ThemePreviewRule {

// The mono theme shows previews in greyscale and lets one turn to colour while it is active
// (the design system decides when, for example while it is highlighted).
constexpr bool isGrayscale(AppTheme theme, bool active) {
    return theme == AppTheme::mono && !active;
}

} // namespace vistrel::ThemePreviewRule
