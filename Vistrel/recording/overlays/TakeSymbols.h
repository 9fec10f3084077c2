#pragma once

// The small symbols of the take controls, drawn as vector shapes in a square.

#include <QColor>
#include <QRectF>

class QPainter;

namespace vistrel::TakeSymbols {

enum class Symbol { pause, play, restart, trash, stop };

void paint(QPainter& painter, Symbol symbol, const QRectF& square, const QColor& color);

} // namespace vistrel::TakeSymbols
