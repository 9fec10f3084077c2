#pragma once

// The application's mark drawn in the theme's colours: four corner brackets, a stroke like an
// initial, and a play triangle, as a square at the top-left of the widget sized to its shorter
// side. Hidden from accessibility: the surrounding control carries the name.

#include "VistrelCore/look/theme/ResolvedTheme.h"

#include <QBrush>
#include <QWidget>

namespace vistrel {

class VBrandMark : public QWidget {
    Q_OBJECT
public:
    explicit VBrandMark(QWidget* parent = nullptr);

    // Draws the mark for `theme` in the square of side `side` at `origin`.
    static void paint(QPainter& painter, QPointF origin, double side, const ResolvedTheme& theme);

    // The brand fill of a theme over `rect`: the brand gradient in midnight, the text colour in
    // mono and retro, near-white in glass.
    static QBrush brandBrush(const ResolvedTheme& theme, const QRectF& rect);

    QSize sizeHint() const override { return {20, 20}; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace vistrel
