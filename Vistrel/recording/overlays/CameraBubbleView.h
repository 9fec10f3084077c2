#pragma once

// The camera bubble's picture: the camera's newest frame filling a circle (cropped, not
// squeezed), mirrored like a mirror, with a 3-point white edge. Before the first frame the circle
// is dark.

#include <QPointer>
#include <QWidget>

#include <memory>

class QPainter;

namespace vistrel {

class CameraPreviewFeed;

class CameraBubbleView : public QWidget {
    Q_OBJECT
public:
    static constexpr double kBorderWidth = 3;

    explicit CameraBubbleView(std::shared_ptr<CameraPreviewFeed> feed, QWidget* parent = nullptr);

    static void paint(QPainter& painter, const QRectF& bounds, const QImage& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::shared_ptr<CameraPreviewFeed> feed_;
};

} // namespace vistrel
