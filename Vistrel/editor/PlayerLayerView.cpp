#include "Vistrel/editor/PlayerLayerView.h"

#include "Render/playback/Player.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace vistrel {
namespace {

constexpr int kRefreshMilliseconds = 16; // about the display's 60 Hz

} // namespace

PlayerLayerView::PlayerLayerView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    refreshTimer_.setInterval(kRefreshMilliseconds);
    connect(&refreshTimer_, &QTimer::timeout, this, &PlayerLayerView::refresh);
    refreshTimer_.start();
}

void PlayerLayerView::setPlayer(Player* player) {
    player_ = player;
    frame_ = QImage();
    serial_ = -1;
    refresh();
    update();
}

void PlayerLayerView::setCornerRadius(double radius) {
    cornerRadius_ = std::max(0.0, radius);
    setAttribute(Qt::WA_OpaquePaintEvent, cornerRadius_ == 0);
    update();
}

QRect PlayerLayerView::fittedRect(QSize frameSize, QSize viewSize) {
    if (frameSize.isEmpty() || viewSize.isEmpty()) return {};
    const QSize fitted = frameSize.scaled(viewSize, Qt::KeepAspectRatio);
    return {QPoint((viewSize.width() - fitted.width()) / 2, (viewSize.height() - fitted.height()) / 2), fitted};
}

void PlayerLayerView::refresh() {
    if (!player_) return;
    const Player::Frame frame = player_->currentFrame();
    if (frame.serial == serial_) return;
    serial_ = frame.serial;
    frame_ = frame.image;
    update();
}

void PlayerLayerView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (cornerRadius_ > 0) {
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath corners;
        corners.addRoundedRect(QRectF(rect()), cornerRadius_, cornerRadius_);
        painter.setClipPath(corners);
    }
    painter.fillRect(rect(), Qt::black);
    if (frame_.isNull()) return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(fittedRect(frame_.size(), size()), frame_);
}

} // namespace vistrel
