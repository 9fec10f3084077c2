#pragma once

// A miniature window drawn in a theme: backdrop, sidebar, panel, record dot, two text lines, the
// accent bar and, in the retro theme, the rainbow stripe. Hidden from assistive technologies.

#include "VistrelCore/look/theme/ResolvedTheme.h"

class QPainter;
class QRectF;

namespace vistrel::ThemeMiniPreview {

void paint(QPainter& painter, const QRectF& frame, const ResolvedTheme& theme);

} // namespace vistrel::ThemeMiniPreview
