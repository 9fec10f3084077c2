#pragma once

// The symbols of the export views that the kit's symbol set lacks, drawn as simple strokes and
// fills in a unit box; other names are passed on to the kit's set.

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

namespace vistrel::ExportSymbols {

// Draws `name` filling `box` (kept square and centred) in `color`.
void paint(QPainter& painter, const QRectF& box, const QString& name, const QColor& color);

} // namespace vistrel::ExportSymbols
