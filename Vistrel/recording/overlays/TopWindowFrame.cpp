#include "Vistrel/recording/overlays/TopWindowFrame.h"

#include <QEvent>
#include <QWidget>

namespace vistrel {

TopWindowFrame::TopWindowFrame(QWidget& window, OwnWindows& registry)
    : QObject(&window), window_(window), registry_(registry) {
    window.installEventFilter(this);
    if (window.isVisible()) publish(true);
}

bool TopWindowFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_) return false;
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
        publish(window_.isVisible());
        break;
    case QEvent::Hide:
        publish(false);
        break;
    default:
        break;
    }
    return false;
}

void TopWindowFrame::publish(bool shown) {
    if (!window_.testAttribute(Qt::WA_WState_Created)) return;
    // A window that lets presses through to what lies beneath never takes them.
    if (!shown || window_.testAttribute(Qt::WA_TransparentForMouseEvents))
        return registry_.setTopFrame(window_.winId(), std::nullopt);
    // Presses come in the display server's pixels.
    const QRect frame = window_.frameGeometry();
    const double ratio = window_.devicePixelRatioF();
    registry_.setTopFrame(window_.winId(), QRect(QPoint(int(frame.x() * ratio), int(frame.y() * ratio)),
                                                 QSize(int(frame.width() * ratio), int(frame.height() * ratio))));
}

} // namespace vistrel
