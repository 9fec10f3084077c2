#pragma once

#include "VistrelCore/project/NPoint.h"
#include "VistrelCore/project/NRect.h"

#include <QRectF>
#include <QString>

#include <optional>

namespace vistrel {

// A prop dragged from the gallery and dropped on the video, and where props show on it. Pure.
namespace PropDrop {

// The catalogue kind a drag's text names ("vistrel-prop:<id>"), when it names a known one.
std::optional<QString> kind(const QString& payload);
// Where `at` falls on a frame of `aspect` (width over height) fitted into `area`, in frame
// coordinates clamped to the frame.
NPoint framePoint(const QPointF& at, const QRectF& area, double aspect);
// Where a rectangle of the frame shows in `area`, the other way round.
QRectF areaRect(const NRect& rect, const QRectF& area, double aspect);

} // namespace PropDrop

} // namespace vistrel
