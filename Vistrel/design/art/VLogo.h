#pragma once

// The application's logo in the theme's colours: the mark (a rounded tile with corner
// brackets, the initial and a play chevron) and, for the full logo, the product name beside it
// in stroked letters. The full logo is 4.15 times as wide as it is high. Hidden from assistive
// technologies.

#include "VistrelCore/look/theme/ResolvedTheme.h"

#include <QWidget>

namespace vistrel {

class VLogo : public QWidget {
    Q_OBJECT
public:
    static constexpr double kFullAspect = 4.15;

    VLogo(bool full, double height, QWidget* parent = nullptr);

    static double width(bool full, double height) { return (full ? kFullAspect : 1) * height; }
    // Draws the logo with its top-left corner at `origin`.
    static void paint(QPainter& painter, QPointF origin, bool full, double height, const ResolvedTheme& theme);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool full_;
    double height_;
};

} // namespace vistrel
