#pragma once

// The full-screen layer of the area picker over a frozen picture of one screen.

#include <QImage>
#include <QWidget>

#include <functional>

namespace vistrel {

class ScreenAreaOverlay : public QWidget {
    Q_OBJECT
public:
    // `done` gets the picked part, or a null image when cancelled; the overlay then closes.
    ScreenAreaOverlay(QImage frozen, const QRect& screenGeometry, std::function<void(QImage)> done);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void finish(const QImage& picked);
    QRect selection() const;

    QImage frozen_;
    std::function<void(QImage)> done_;
    QPoint anchor_;
    QPoint current_;
    bool dragging_ = false;
};

} // namespace vistrel
