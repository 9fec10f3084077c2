#include "Vistrel/recording/overlays/CameraBubbleView.h"

#include "Vistrel/recording/overlays/CameraPreviewFeed.h"

#include <QPainter>
#include <QPainterPath>

namespace vistrel {

CameraBubbleView::CameraBubbleView(std::shared_ptr<CameraPreviewFeed> feed, QWidget* parent)
    : QWidget(parent), feed_(std::move(feed)) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAccessibleName(tr("Camera preview"));
    if (feed_) connect(feed_.get(), &CameraPreviewFeed::frameArrived, this, qOverload<>(&QWidget::update));
}

void CameraBubbleView::paint(QPainter& painter, const QRectF& bounds, const QImage& picture) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath circle;
    circle.addEllipse(bounds);
    painter.setClipPath(circle);
    painter.fillRect(bounds, QColor(24, 24, 28));
    if (!picture.isNull() && picture.width() > 0 && picture.height() > 0) {
        // Aspect fill: the picture's shorter side spans the circle.
        const double scale = std::max(bounds.width() / picture.width(), bounds.height() / picture.height());
        const QSizeF drawn(picture.width() * scale, picture.height() * scale);
        const QRectF target(bounds.center().x() - drawn.width() / 2, bounds.center().y() - drawn.height() / 2,
                            drawn.width(), drawn.height());
        painter.save();
        painter.translate(bounds.center().x() * 2, 0);
        painter.scale(-1, 1);
        painter.drawImage(target, picture);
        painter.restore();
    }
    painter.setClipping(false);
    // Half a pixel past the clip's edge, so no fringe of the picture shows outside the ring.
    const double inset = kBorderWidth / 2 - 0.5;
    painter.setPen(QPen(Qt::white, kBorderWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(bounds.adjusted(inset, inset, -inset, -inset));
    painter.restore();
}

void CameraBubbleView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paint(painter, QRectF(rect()), feed_ ? feed_->latest() : QImage());
}

} // namespace vistrel
