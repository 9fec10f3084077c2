#include "Vistrel/studio/timeline/LanePainting.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/VColor.h"
#include "Vistrel/studio/timeline/TimelineGeometry.h"
#include "Vistrel/studio/timeline/TimelineTexts.h"

#include <QCoreApplication>

#include <QPainter>

#include <algorithm>

namespace vistrel::LanePainting {
namespace {

QRectF bandRect(const TimelineGeometry& geometry, const TimeRange& range, double height) {
    return {geometry.x(range.start), 0, std::max(2.0, (range.end - range.start) * geometry.pixelsPerSecond), height};
}

} // namespace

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
        const QRectF band = bandRect(geometry, range, height);
        const double x = band.x(), width = band.width();
        painter.fillRect(band, body);
        painter.fillRect(QRectF(x, 0, 2, height), edge);
        painter.fillRect(QRectF(x + width - 2, 0, 2, height), edge);
    }
}

std::vector<PaintedElement> proposedCutElements(const TimelineGeometry& geometry, const std::vector<TimeRange>& ranges,
                                                double height) {
    std::vector<PaintedElement> elements;
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        PaintedElement& band = elements.emplace_back();
        band.key = QStringLiteral("proposedCut.%1").arg(i);
        band.name = QCoreApplication::translate("LanePainting", "Proposed cut, ") +
                    TimelineTexts::timeRangeText(ranges[i].start, ranges[i].end);
        band.identifier = QStringLiteral("timeline.proposedCut.%1").arg(i);
        band.rect = bandRect(geometry, ranges[i], height).toAlignedRect();
    }
    return elements;
}

bool visible(const QRectF& paintArea, double left, double right) {
    return right >= paintArea.left() && left <= paintArea.right();
}

} // namespace vistrel::LanePainting
