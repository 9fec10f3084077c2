#pragma once

// Which picture stands for the pointer in a frame, and how large: a drawn theme, the recorded
// shape, or the default arrow, squashed for a moment on each press.

#include "Render/frame/Artwork.h"
#include "Render/frame/RenderScene.h"
#include "VistrelCore/look/CursorStyle.h"

#include <QImage>
#include <QPointF>

#include <optional>

namespace vistrel::CursorPicture {

// A picture to draw scaled by `scale`, whose hot spot (image pixels from the top left, before
// scaling) goes on the pointer's position.
struct Choice {
    QImage image;
    QPointF hotspot;
    double scale = 1;
};

// The cursor's size factor `elapsed` seconds after the latest left click (none: no click yet):
// it dips along half a sine and springs back, to 70 % over 0.3 s for the `press` effect and to
// 88 % over 0.18 s otherwise.
double pressScale(CursorStyle::ClickEffect effect, std::optional<double> elapsed);

// Whether a recorded shape points from its top-left corner, like an arrow, rather than from
// its middle, like a text beam or a hand.
bool isArrowLike(const RenderScene::CursorImage& shape);

// The picture for `style` at `pointScale` canvas pixels per recorded point, with the press
// factor `press` and the recorded shape in force, if any. A theme replaces recorded arrows
// (and stands in when nothing was recorded); other recorded shapes are kept; without either,
// the default arrow. Nothing when no picture can be made.
std::optional<Choice> choose(const CursorStyle& style, const RenderScene::CursorImage* recorded,
                             double pointScale, double press, Artwork& art = Artwork::shared());

} // namespace vistrel::CursorPicture
