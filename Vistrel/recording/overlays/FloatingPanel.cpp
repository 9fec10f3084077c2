#include "Vistrel/recording/overlays/FloatingPanel.h"

#include "Vistrel/platform/OwnWindows.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainterPath>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>

namespace vistrel {

namespace {

Qt::WindowFlags flagsFor(FloatingPanel::Level level) {
    Qt::WindowFlags flags =
        Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus;
    if (level == FloatingPanel::Level::screenSaver) flags |= Qt::X11BypassWindowManagerHint;
    return flags;
}

} // namespace

FloatingPanel::FloatingPanel(Level level, QWidget* parent) : QWidget(parent, flagsFor(level)) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(false);
}

FloatingPanel::~FloatingPanel() {
    unregister();
}

void FloatingPanel::setShape(Shape shape, int inset) {
    m_shape = shape;
    m_shapeInset = inset;
    updateMask();
}

void FloatingPanel::setIgnoresMouseEvents(bool ignores) {
    setWindowFlag(Qt::WindowTransparentForInput, ignores);
    setAttribute(Qt::WA_TransparentForMouseEvents, ignores);
}

bool FloatingPanel::desktopComposites() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) return false;
    xcb_connection_t* c = x11->connection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen) return false;
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(0);
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 1, std::uint16_t(name.size()), name.constData()), nullptr);
    if (!atom) return false;
    const xcb_atom_t selection = atom->atom;
    std::free(atom);
    if (selection == XCB_ATOM_NONE) return false;
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr);
    if (!owner) return false;
    const bool owned = owner->owner != XCB_NONE;
    std::free(owner);
    return owned;
}

void FloatingPanel::updateMask() {
    if (m_shape == Shape::rectangle || desktopComposites() || QGuiApplication::platformName() != u"xcb") {
        clearMask();
        return;
    }
    QPainterPath path;
    const QRectF bounds = QRectF(rect()).adjusted(m_shapeInset, m_shapeInset, -m_shapeInset, -m_shapeInset);
    if (m_shape == Shape::circle)
        path.addEllipse(bounds);
    else
        path.addRoundedRect(bounds, bounds.height() / 2, bounds.height() / 2);
    setMask(QRegion(path.toFillPolygon().toPolygon()));
}

void FloatingPanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    updateMask();
    unregister();
    m_registeredID = winId();
    OwnWindows::shared().add(m_registeredID);
    raise();
}

void FloatingPanel::hideEvent(QHideEvent* event) {
    unregister();
    QWidget::hideEvent(event);
}

void FloatingPanel::unregister() {
    if (m_registeredID == 0) return;
    OwnWindows::shared().remove(m_registeredID);
    m_registeredID = 0;
}

void FloatingPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    updateMask();
}

void FloatingPanel::mousePressEvent(QMouseEvent* event) {
    if (m_movable && event->button() == Qt::LeftButton) {
        m_dragOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void FloatingPanel::mouseMoveEvent(QMouseEvent* event) {
    if (m_dragOffset && (event->buttons() & Qt::LeftButton)) {
        move(event->globalPosition().toPoint() - *m_dragOffset);
        event->accept();
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void FloatingPanel::mouseReleaseEvent(QMouseEvent* event) {
    m_dragOffset.reset();
    QWidget::mouseReleaseEvent(event);
}

} // namespace vistrel
