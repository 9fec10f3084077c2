#pragma once

// What a reactor that redraws many times a second keeps between its frames. Every fill of more
// than a few dozen rows goes through the painting engine's worker threads, so a frame drawn
// whole wakes them again and again; laid down from layers drawn once, it costs a few copies.

#include "Vistrel/design/art/ReactorArt.h"

#include <QImage>

#include <array>
#include <functional>

namespace vistrel {

// A transparent layer of `size` points at `pixelRatio`, drawn by `paint` in points.
QImage paintedLayer(QSize size, qreal pixelRatio, const std::function<void(QPainter&)>& paint);
// Whether `layer` was made for that size and pixel ratio.
bool layerFits(const QImage& layer, QSize size, qreal pixelRatio);

// The idle rings: their still parts drawn once at full strength for a size, pixel ratio and
// theme, laid down at their strengths for the time and hover, and the moving parts drawn over
// them at the time (as ReactorArt::paintRings would draw them in ReactorPhase::idle).
class IdleRingLayers {
public:
    // In a painter over a widget (or image) of `size` points at `pixelRatio`.
    void paint(QPainter& painter, QSize size, qreal pixelRatio, const QRectF& square, double t, bool hover,
               const ResolvedTheme& theme);
    // Drawn again at the next frame: the theme has changed.
    void clear() { still_ = {}; }

private:
    std::array<QImage, 3> still_; // by ReactorArt::IdleRingPart
};

} // namespace vistrel
