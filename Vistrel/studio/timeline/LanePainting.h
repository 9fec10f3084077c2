#pragma once

#include "Vistrel/design/accessibility/AccessibleHost.h"

#include "VistrelCore/project/TimeRange.h"

#include <QRectF>

#include <vector>

class QPainter;
class QWidget;

namespace vistrel {

struct TimelineGeometry;

// Painting shared by the timeline's lanes, in the widget's theme.
namespace LanePainting {

// The rounded panel behind a lane's blocks.
void background(QPainter& painter, const QWidget* lane, const QRectF& rect);
// Proposed cuts as red bands with solid edges, `height` tall from the lane's top.
void proposedCuts(QPainter& painter, const QWidget* lane, const TimelineGeometry& geometry,
                  const std::vector<TimeRange>& ranges, double height);
// The proposed cuts as elements for assistive technologies, named by their place in the list.
std::vector<PaintedElement> proposedCutElements(const TimelineGeometry& geometry, const std::vector<TimeRange>& ranges,
                                                double height);
// Whether the x span `left`…`right` meets the area being painted.
bool visible(const QRectF& paintArea, double left, double right);

} // namespace LanePainting
} // namespace vistrel
