#pragma once

// One screen's layer of the area selection: the whole screen dimmed, a hint until the user
// drags, then the dragged rectangle outlined with its size above it. A finished drag larger than
// 40 points each way answers the rectangle (clipped to the screen); a smaller one is cleared and
// the hint comes back. Escape answers nothing.
//
// Without a compositor a translucent window would hide the desktop, so the layer then shows a
// still picture of its screen taken when it opened, dimmed the same way.

#include "Vistrel/recording/overlays/FloatingPanel.h"

#include <QImage>

#include <functional>
#include <optional>

namespace vistrel {

class AreaSelectionView : public FloatingPanel {
    Q_OBJECT
public:
    // "Drag to select an area · Esc to cancel", in the interface's language.
    static QString hintText();

    // `onDone` gets the rectangle in the layer's own coordinates, or none when cancelled.
    explicit AreaSelectionView(std::function<void(std::optional<QRectF>)> onDone, QImage backdrop = {},
                               QWidget* parent = nullptr);

    // The rectangle being dragged, while there is one.
    std::optional<QRectF> selection() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void paintHint(QPainter& painter);
    void paintSelection(QPainter& painter, const QRectF& selection);

    std::function<void(std::optional<QRectF>)> onDone_;
    QImage backdrop_;
    std::optional<QPointF> press_;
    std::optional<QPointF> start_;
    std::optional<QPointF> current_;
};

} // namespace vistrel
