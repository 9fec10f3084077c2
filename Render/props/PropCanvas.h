#pragma once

#include "VistrelCore/project/RGBAColor.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>

#include <functional>
#include <optional>
#include <vector>

namespace vistrel {

// The drawing surface of prop art: a painter on the art bitmap in the art's y-down space, plus
// the two pieces of drawing state that the prop drawers set and restore like the transform and
// the clip, but that QPainter keeps no notion of:
// - a shadow, which falls beneath every later fill, stroke and text drawn on its own until the
//   state is restored or the shadow cleared. Its offset is measured in bitmap pixels with y
//   pointing up, whatever transform is in force, so a positive y offset casts it upwards;
//   its blur is twice the Gaussian's standard deviation.
// - a line dash in the user space's units, applied to every later stroke;
// - a clip with antialiased edges (QPainter's own clip has hard ones), set through clip().
// Line caps and joins are round throughout.
class PropCanvas {
public:
    struct Shadow {
        QPointF offset; // bitmap pixels, y up
        double blur = 0;
        RGBAColor color = RGBAColor::black;
    };

    // `painter` must be active on a QImage for shadows to be drawn.
    explicit PropCanvas(QPainter& painter);
    PropCanvas(const PropCanvas&) = delete;
    PropCanvas& operator=(const PropCanvas&) = delete;

    QPainter& painter() { return painter_; }

    // The painter's state together with the shadow and the dash.
    void save();
    void restore();

    void setShadow(QPointF offset, double blur, const RGBAColor& color) { state_.shadow = Shadow{offset, blur, color}; }
    void clearShadow() { state_.shadow.reset(); }
    // Narrows the clip to `path` in the current user space, until the state is restored.
    void clip(const QPainterPath& path);
    // Alternating dash and gap lengths; an empty list draws solid lines.
    void setLineDash(std::vector<double> lengths) { state_.dash = std::move(lengths); }

    void fillPath(const QPainterPath& path, const QColor& color);
    void strokePath(const QPainterPath& path, const QColor& color, double lineWidth);
    // Runs `paint` on the painter, with the shadow beneath what it draws when one is set, and
    // all of it inside the clip.
    void draw(const std::function<void(QPainter&)>& paint);

private:
    struct State {
        std::optional<Shadow> shadow;
        std::vector<double> dash;
        std::optional<QPainterPath> clip; // device pixels
    };

    QPen pen(const QColor& color, double lineWidth) const;

    QPainter& painter_;
    State state_;
    std::vector<State> saved_;
};

} // namespace vistrel
