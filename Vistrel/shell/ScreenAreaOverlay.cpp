#include "Vistrel/shell/ScreenAreaOverlay.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace vistrel {

ScreenAreaOverlay::ScreenAreaOverlay(QImage frozen, const QRect& screenGeometry, std::function<void(QImage)> done)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool | Qt::X11BypassWindowManagerHint),
      m_frozen(std::move(frozen)), m_done(std::move(done)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setCursor(Qt::CrossCursor);
    setGeometry(screenGeometry);
    setFocusPolicy(Qt::StrongFocus);
}

QRect ScreenAreaOverlay::selection() const { return QRect(m_anchor, m_current).normalized(); }

void ScreenAreaOverlay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(rect(), m_frozen);
    painter.fillRect(rect(), QColor(0, 0, 0, 110));
    if (!m_dragging) return;
    const QRect area = selection();
    const double sx = double(m_frozen.width()) / std::max(1, width());
    const double sy = double(m_frozen.height()) / std::max(1, height());
    painter.drawImage(area, m_frozen,
                      QRectF(area.x() * sx, area.y() * sy, area.width() * sx, area.height() * sy));
    painter.setPen(QPen(QColor(QStringLiteral("#FFC24B")), 1.5));
    painter.drawRect(area);
}

void ScreenAreaOverlay::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) return finish({});
    m_anchor = m_current = event->position().toPoint();
    m_dragging = true;
    update();
}

void ScreenAreaOverlay::mouseMoveEvent(QMouseEvent* event) {
    if (!m_dragging) return;
    m_current = event->position().toPoint();
    update();
}

void ScreenAreaOverlay::mouseReleaseEvent(QMouseEvent* event) {
    if (!m_dragging) return;
    m_current = event->position().toPoint();
    const QRect area = selection();
    if (area.width() < 4 || area.height() < 4) return finish({});
    const double sx = double(m_frozen.width()) / std::max(1, width());
    const double sy = double(m_frozen.height()) / std::max(1, height());
    finish(m_frozen.copy(QRectF(area.x() * sx, area.y() * sy, area.width() * sx, area.height() * sy).toRect()));
}

void ScreenAreaOverlay::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) return finish({});
    QWidget::keyPressEvent(event);
}

void ScreenAreaOverlay::finish(const QImage& picked) {
    auto done = std::exchange(m_done, nullptr);
    close();
    if (done) done(picked);
}

} // namespace vistrel
