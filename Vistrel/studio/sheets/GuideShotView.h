#pragma once

#include "VistrelCore/project/NRect.h"

#include <QImage>
#include <QPoint>
#include <QWidget>

#include <optional>

namespace vistrel {

// A step's screenshot, scaled to fit and rounded, or a "Loading screenshot" placeholder while it
// has none. In redaction mode it is outlined and tinted, and each drag over it draws a rectangle,
// reported once the drag ends in coordinates of the shown picture (0...1, origin top left).
class GuideShotView final : public QWidget {
    Q_OBJECT
public:
    static constexpr int placeholderHeight = 260;
    // A drag shorter than this (in points) is a click, not a rectangle.
    static constexpr double minimumDrag = 3;

    explicit GuideShotView(QWidget* parent = nullptr);

    void setImage(const QImage& image);
    const QImage& image() const { return image_; }
    void setRedacting(bool redacting);
    bool redacting() const { return redacting_; }
    // Where the picture is drawn inside the view.
    QRectF pictureRect() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

signals:
    void rectangleDrawn(const NRect& rect);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage image_;
    bool redacting_ = false;
    std::optional<QPointF> start_;
    std::optional<QPointF> current_;
};

} // namespace vistrel
