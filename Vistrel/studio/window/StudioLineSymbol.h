#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

namespace vistrel::StudioLineSymbol {

// Draws the Studio's stroked line symbol `name` (the names the Studio's controls use, such as "crop" or
// "arrow.uturn.backward") centred in `box`, in `color`; `filled` draws the filled variant where
// one exists. An unknown name draws nothing.
void paint(QPainter& painter, const QString& name, const QRectF& box, const QColor& color,
           bool filled = false);
// Whether `name` is one of the drawn symbols.
bool exists(const QString& name);

} // namespace vistrel::StudioLineSymbol
