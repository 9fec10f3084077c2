#pragma once

// One screen's layer of the area selector, drawn from the selection model: the screen dimmed
// except the rectangle or the highlighted window part, the rectangle's handles and size, the
// highlight's label, a line of hints, and the loupe beside the pointer (the pixels around it
// magnified on a grid, with the colour under the pointer). Pointer and keys go to the model.
//
// Without a compositor a translucent window would hide the desktop, so the layer then shows a
// picture of its screen (the frozen one, else one taken as it opened).

#include "Vistrel/recording/overlays/FloatingPanel.h"
#include "Vistrel/shots/ShotSelectionModel.h"

#include <QImage>

#include <functional>

namespace vistrel {

class ShotSelectionView : public FloatingPanel {
    Q_OBJECT
public:
    // The loupe's cells are this many pixels a side on the screen.
    static constexpr int kLoupeZoom = 10;
    // The loupe keeps this far from the pointer.
    static constexpr int kLoupeGap = 24;

    // `bounds`: the screen's rectangle in global pixels; `hovered` hears every pointer move.
    ShotSelectionView(ShotSelectionModel& model, QRect bounds, QImage backdrop, std::function<void()> hovered,
                      QWidget* parent = nullptr);

    // Where the loupe's box goes for a pointer (layer coordinates): below right of it, turned
    // to the other side where the layer ends.
    static QRect loupePlace(QPoint pointer, QSize box, QSize layer);

    QString hint() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void paintFocus(QPainter& painter, const QRect& focus, const QString& label, bool handles);
    void paintHint(QPainter& painter);
    void paintLoupe(QPainter& painter, const ShotSelectionModel::Loupe& loupe);
    QPoint global(const QPointF& local) const;

    ShotSelectionModel& model_;
    QRect bounds_;
    QImage backdrop_;
    std::function<void()> hovered_;
};

} // namespace vistrel
