#include "Vistrel/studio/sheets/GuideShotView.h"

#include "Vistrel/design/theme/ThemeContext.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace vistrel {

namespace {
constexpr double kRadius = 8;
}

GuideShotView::GuideShotView(QWidget* parent) : QWidget(parent) {
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setAccessibleDescription(tr("Loading screenshot"));
}

void GuideShotView::setImage(const QImage& image) {
    if (image.cacheKey() == image_.cacheKey()) return;
    image_ = image;
    setAccessibleDescription(image_.isNull() ? tr("Loading screenshot") : QString());
    updateGeometry();
    update();
}

void GuideShotView::setRedacting(bool redacting) {
    if (redacting_ == redacting) return;
    redacting_ = redacting;
    start_.reset();
    current_.reset();
    setCursor(redacting ? Qt::CrossCursor : Qt::ArrowCursor);
    update();
}

int GuideShotView::heightForWidth(int width) const {
    if (image_.isNull() || image_.width() <= 0) return placeholderHeight;
    return int(std::ceil(double(width) * image_.height() / image_.width()));
}

QSize GuideShotView::sizeHint() const {
    return {480, heightForWidth(480)};
}

QRectF GuideShotView::pictureRect() const {
    if (image_.isNull()) return {};
    QSizeF size = image_.size();
    size.scale(QSizeF(width(), height()), Qt::KeepAspectRatio);
    return {0, 0, size.width(), size.height()};
}

void GuideShotView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QColor accent = ThemeContext::color(this, VColor::gold);
    if (image_.isNull()) {
        // The placeholder: a faint card with a short line of text while the shot is drawn.
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ThemeContext::color(this, VColor::text.opacity(0.06)));
        painter.drawRoundedRect(box, kRadius, kRadius);
        painter.setPen(ThemeContext::color(this, VColor::muted));
        painter.drawText(box, Qt::AlignCenter, tr("Loading screenshot…"));
        return;
    }
    const QRectF picture = pictureRect();
    QPainterPath shape;
    shape.addRoundedRect(picture, kRadius, kRadius);
    painter.save();
    painter.setClipPath(shape);
    painter.drawImage(picture, image_);
    if (redacting_) {
        painter.fillRect(picture, QColor(0, 0, 0, 20));
        if (start_ && current_) {
            const QRectF drag = QRectF(*start_, *current_).normalized();
            QColor fill = accent;
            fill.setAlphaF(0.3);
            painter.setBrush(fill);
            painter.setPen(QPen(accent, 2));
            painter.drawRect(drag);
        }
    }
    painter.restore();
    if (redacting_) {
        painter.setPen(QPen(accent, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(picture.adjusted(1, 1, -1, -1), kRadius, kRadius);
    }
}

void GuideShotView::mousePressEvent(QMouseEvent* event) {
    if (!redacting_ || image_.isNull() || event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    start_ = event->position();
    current_.reset();
}

void GuideShotView::mouseMoveEvent(QMouseEvent* event) {
    if (!start_) return QWidget::mouseMoveEvent(event);
    if (!current_ && QLineF(*start_, event->position()).length() < minimumDrag) return;
    current_ = event->position();
    update();
}

void GuideShotView::mouseReleaseEvent(QMouseEvent* event) {
    if (!start_) return QWidget::mouseReleaseEvent(event);
    const std::optional<QPointF> start = std::exchange(start_, std::nullopt);
    const std::optional<QPointF> end = std::exchange(current_, std::nullopt);
    update();
    const QRectF picture = pictureRect();
    if (!end || picture.width() <= 0 || picture.height() <= 0) return;
    const QRectF drag = QRectF(*start, *end).normalized().translated(-picture.topLeft());
    emit rectangleDrawn({drag.x() / picture.width(), drag.y() / picture.height(), drag.width() / picture.width(),
                         drag.height() / picture.height()});
}

} // namespace vistrel
