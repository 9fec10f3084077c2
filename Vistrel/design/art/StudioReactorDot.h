#pragma once

// The Studio's small glowing status light: a conic gold–coral–violet disc under a white-hot
// radial core, with a soft gold glow. Greyscale in the mono theme. The widget keeps room for the
// glow around the dot; paint() draws the same dot into any painter.

#include "VistrelCore/look/theme/ResolvedTheme.h"

#include <QWidget>

namespace vistrel {

class StudioReactorDot : public QWidget {
    Q_OBJECT
public:
    explicit StudioReactorDot(double size, QWidget* parent = nullptr);

    double dotSize() const { return size_; }
    // The room on each side of the dot that its glow needs.
    static int glowRoom(double size);
    static void paint(QPainter& painter, QPointF center, double size, const ResolvedTheme& theme);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double size_;
};

} // namespace vistrel
