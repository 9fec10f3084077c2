#include "Vistrel/studio/timeline/LanePainting.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/VColor.h"
#include "Vistrel/studio/timeline/TimelineGeometry.h"

#include <QPainter>

#include <algorithm>

namespace vistrel::LanePainting {

void background(QPainter& painter, const QWidget* lane, const QRectF& rect) {
    const ResolvedTheme& theme = ThemeContext::of(lane);
    const VColor border = theme.highContrast ? VColor::lineStrong : VColor::line;
    ThemePainting::face(painter, rect, ThemeMetrics::radius(theme, 7), VColor::panel.color(theme.palette),
                        border.color(theme.palette), 1);
}

void proposedCuts(QPainter& painter, const QWidget* lane, const TimelineGeometry& geometry,
                  const std::vector<TimeRange>& ranges, double height) {
    const QColor edge = ThemeContext::color(lane, VColor::coral);
    const QColor body = ThemeContext::color(lane, VColor::coral.opacity(0.3));
    for (const TimeRange& range : ranges) {
        const double x = geometry.x(range.start);
        const double width = std::max(2.0, (range.end - range.start) * geometry.pixelsPerSecond);
        painter.fillRect(QRectF(x, 0, width, height), body);
        painter.fillRect(QRectF(x, 0, 2, height), edge);
        painter.fillRect(QRectF(x + width - 2, 0, 2, height), edge);
    }
}

bool visible(const QRectF& paintArea, double left, double right) {
    return right >= paintArea.left() && left <= paintArea.right();
}

} // namespace vistrel::LanePainting
