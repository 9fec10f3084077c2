#include "Vistrel/recording/overlays/FloatingPanel.h"

#include "Vistrel/platform/DesktopCompositing.h"
#include "Vistrel/platform/OwnWindows.h"
#include "Vistrel/recording/overlays/TopWindowFrame.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainterPath>
#include <QScreen>

#include <algorithm>

namespace vistrel {

namespace {

bool onWayland() { return QGuiApplication::platformName().startsWith(u"wayland"); }

Qt::WindowFlags flagsFor(FloatingPanel::Level level) {
    Qt::WindowFlags flags =
        Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus;
    if (level == FloatingPanel::Level::screenSaver) flags |= Qt::X11BypassWindowManagerHint;
    return flags;
}

} // namespace

FloatingPanel::FloatingPanel(Level level, QWidget* parent) : QWidget(parent, flagsFor(level)) {
    new TopWindowFrame(*this, OwnWindows::shared());
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(false);
}

FloatingPanel::~FloatingPanel() {
    unregister();
}

void FloatingPanel::setShape(Shape shape, const DesktopCompositing& compositing, int inset) {
    shape_ = shape;
    shapeInset_ = inset;
    compositing_ = &compositing;
    updateMask();
}

void FloatingPanel::setKeyboard(Keyboard keyboard) {
    const bool accepted = keyboard == Keyboard::accepted;
    setWindowFlag(Qt::WindowDoesNotAcceptFocus, !accepted);
    setAttribute(Qt::WA_ShowWithoutActivating, !accepted);
    setFocusPolicy(accepted ? Qt::StrongFocus : Qt::NoFocus);
}

void FloatingPanel::setIgnoresMouseEvents(bool ignores) {
    setWindowFlag(Qt::WindowTransparentForInput, ignores);
    setAttribute(Qt::WA_TransparentForMouseEvents, ignores);
}

void FloatingPanel::setGeometry(const QRect& frame) {
    fixSizeOnWayland(frame);
    QWidget::setGeometry(frame);
}

void FloatingPanel::resize(const QSize& size) {
    fixSizeOnWayland(QRect(pos(), size));
    QWidget::resize(size);
}

void FloatingPanel::cover(QScreen& screen) {
    if (!onWayland()) {
        setGeometry(screen.geometry());
        show();
        return;
    }
    // A window of fixed size floats where the compositor puts it; this one must fill the output.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setScreen(&screen);
    QWidget::resize(screen.geometry().size());
    showFullScreen();
}

void FloatingPanel::fixSizeOnWayland(const QRect& frame) {
    // Positions are the compositor's to choose there; only the size is the panel's.
    if (!onWayland() || frame.isEmpty()) return;
    // Released first: a fixed size clamps every later one.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setFixedSize(frame.size());
}

void FloatingPanel::updateMask() {
    if (shape_ == Shape::rectangle || compositing_->isCompositing() ||
        QGuiApplication::platformName() != u"xcb") {
        clearMask();
        return;
    }
    QPainterPath path;
    const QRectF bounds = QRectF(rect()).adjusted(shapeInset_, shapeInset_, -shapeInset_, -shapeInset_);
    if (shape_ == Shape::circle)
        path.addEllipse(bounds);
    else
        path.addRoundedRect(bounds, std::min(bounds.height(), kCapsuleHeight) / 2,
                            std::min(bounds.height(), kCapsuleHeight) / 2);
    setMask(QRegion(path.toFillPolygon().toPolygon()));
}

void FloatingPanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    updateMask();
    unregister();
    registeredID_ = winId();
    OwnWindows::shared().add(registeredID_);
    raise();
}

void FloatingPanel::hideEvent(QHideEvent* event) {
    unregister();
    QWidget::hideEvent(event);
}

void FloatingPanel::unregister() {
    if (registeredID_ == 0) return;
    OwnWindows::shared().remove(registeredID_);
    registeredID_ = 0;
}

void FloatingPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    updateMask();
}

void FloatingPanel::mousePressEvent(QMouseEvent* event) {
    if (movable_ && event->button() == Qt::LeftButton) {
        dragOffset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void FloatingPanel::mouseMoveEvent(QMouseEvent* event) {
    if (dragOffset_ && (event->buttons() & Qt::LeftButton)) {
        move(event->globalPosition().toPoint() - *dragOffset_);
        event->accept();
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void FloatingPanel::mouseReleaseEvent(QMouseEvent* event) {
    dragOffset_.reset();
    QWidget::mouseReleaseEvent(event);
}

} // namespace vistrel
