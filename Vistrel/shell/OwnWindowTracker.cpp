#include "Vistrel/shell/OwnWindowTracker.h"

#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QWindow>

namespace vistrel {

namespace {

QWindow* topLevelWindow(QObject* object) {
    auto* window = qobject_cast<QWindow*>(object);
    return window && !window->parent() ? window : nullptr;
}

} // namespace

OwnWindowTracker::OwnWindowTracker(OwnWindows& registry, QObject* parent)
    : QObject(parent), registry_(registry) {
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (window->isVisible()) {
            registry_.add(window->winId());
            registry_.noteShown(window->winId());
        }
    qApp->installEventFilter(this);
}

OwnWindowTracker::~OwnWindowTracker() {
    qApp->removeEventFilter(this);
}

bool OwnWindowTracker::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::PlatformSurface:
        break;
    default:
        return false;
    }
    QWindow* window = topLevelWindow(watched);
    if (!window) return false;
    // Show arrives before the window is mapped, so it is never on screen unregistered. A hidden
    // window stays listed: its unmapping reaches the server later, and an id is free for reuse
    // only once its window is destroyed.
    if (event->type() == QEvent::Show) {
        registry_.add(window->winId());
        registry_.noteShown(window->winId());
    } else if (event->type() == QEvent::Hide)
        registry_.noteLeft(window->winId(), window->frameGeometry());
    else if (static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
             QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed)
        registry_.remove(window->winId());
    return false;
}

} // namespace vistrel
