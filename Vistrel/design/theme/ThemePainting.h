#pragma once

// Painting helpers that turn the theme's style tokens into pixels: rounded shapes, outlines
// drawn inside a shape's edge, the hard offset shadow, the frosted material backing, soft
// shadows and the rainbow of the retro theme.

#include "VistrelCore/look/theme/ResolvedTheme.h"

#include <QColor>
#include <QConicalGradient>
#include <QPainterPath>

#include <array>

class QWidget;

class QPainter;

namespace vistrel::ThemePainting {

// A rounded rectangle; a radius beyond half the shorter side makes a capsule.
QPainterPath rounded(const QRectF& rect, double radius);

// Strokes the rounded rectangle's border inside its edge (inset by half the pen width).
void strokeInside(QPainter& painter, const QRectF& rect, double radius, const QPen& pen);

// A rounded rectangle filled with `fill`, then bordered inside its edge with `border` at
// `borderWidth` (no border when the width is 0), so a border never enlarges a control.
void face(QPainter& painter, const QRectF& rect, double radius, const QColor& fill, const QColor& border,
          double borderWidth);

// A solid copy of `shape` in the palette's line colour, offset right and down by the theme's
// hard shadow; nothing in themes without one.
void hardShadow(QPainter& painter, const QPainterPath& shape, const ResolvedTheme& theme);

// The frosted layer under translucent surfaces of themes drawn on a material; nothing in other
// themes or when transparency is reduced. Without a compositor's blur it is a light tinted fill.
void materialBacking(QPainter& painter, const QPainterPath& shape, const ResolvedTheme& theme, bool reduceTransparency);

// A blurred copy of `shape` in `color`, `blurRadius` wide and offset by `offset`.
void softShadow(QPainter& painter, const QPainterPath& shape, const QColor& color, double blurRadius,
                QPointF offset = {});
// The same around the ellipse in `disc`, blurred once for each size, colour and radius and kept:
// for art that repaints its disc at every frame of an animation around it.
void softDiscShadow(QPainter& painter, const QRectF& disc, const QColor& color, double blurRadius);

// Colours a text field that lies on a surface of its own: no base of its own, its text and
// placeholder in the theme's text and muted colours.
void transparentField(QWidget* field, const ThemePalette& palette);

// The five rainbow colours, left to right.
const std::array<QColor, 5>& rainbowColors();
// The rainbow as hard sectors around `center`, starting at the top and running clockwise.
QConicalGradient rainbowGradient(QPointF center);
// Five bars side by side filling `rect`.
void rainbowStripe(QPainter& painter, const QRectF& rect);

} // namespace vistrel::ThemePainting
