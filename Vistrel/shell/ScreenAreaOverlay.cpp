#include "Vistrel/shell/ScreenAreaOverlay.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace vistrel {

ScreenAreaOverlay::ScreenAreaOverlay(QImage frozen, const QRect& screenGeometry, std::function<void(QImage)> done)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool | Qt::X11BypassWindowManagerHint),
      frozen_(std::move(frozen)), done_(std::move(done)) {
    setAttribute(Qt::WA_DeleteOnClose);
    // Its own name for screen readers and window lists; untitled, it would read as the Hub.
    setWindowTitle(tr("Select an area"));
    setCursor(Qt::CrossCursor);
    setGeometry(screenGeometry);
    setFocusPolicy(Qt::StrongFocus);
}

QRect ScreenAreaOverlay::selection() const { return QRect(anchor_, current_).normalized(); }

void ScreenAreaOverlay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(rect(), frozen_);
    painter.fillRect(rect(), QColor(0, 0, 0, 110));
    if (!dragging_) return;
    const QRect area = selection();
    const double sx = double(frozen_.width()) / std::max(1, width());
    const double sy = double(frozen_.height()) / std::max(1, height());
    painter.drawImage(area, frozen_,
                      QRectF(area.x() * sx, area.y() * sy, area.width() * sx, area.height() * sy));
    painter.setPen(QPen(QColor(QStringLiteral("#FFC24B")), 1.5));
    painter.drawRect(area);
}

void ScreenAreaOverlay::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) return finish({});
    anchor_ = current_ = event->position().toPoint();
    dragging_ = true;
    update();
}

void ScreenAreaOverlay::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) return;
    current_ = event->position().toPoint();
    update();
}

void ScreenAreaOverlay::mouseReleaseEvent(QMouseEvent* event) {
    if (!dragging_) return;
    current_ = event->position().toPoint();
    const QRect area = selection();
    if (area.width() < 4 || area.height() < 4) return finish({});
    const double sx = double(frozen_.width()) / std::max(1, width());
    const double sy = double(frozen_.height()) / std::max(1, height());
    finish(frozen_.copy(QRectF(area.x() * sx, area.y() * sy, area.width() * sx, area.height() * sy).toRect()));
}

void ScreenAreaOverlay::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) return finish({});
    QWidget::keyPressEvent(event);
}

void ScreenAreaOverlay::finish(const QImage& picked) {
    auto done = std::exchange(done_, nullptr);
    close();
    if (done) done(picked);
}

} // namespace vistrel
