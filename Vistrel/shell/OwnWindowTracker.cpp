#include "Vistrel/shell/OwnWindowTracker.h"

#include <QAbstractEventDispatcher>
#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QPointer>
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
    } else if (event->type() == QEvent::Hide) {
        registry_.noteLeft(window->winId(), window->frameGeometry());
        noteLeftOnceTold(window);
    } else if (static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
             QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed)
        registry_.remove(window->winId());
    return false;
}

void OwnWindowTracker::noteLeftOnceTold(QWindow* window) {
    // The window system hears of the hide only when the event loop sends what the application
    // asked of it, as it is about to wait (a take's start goes on working first): until then the
    // desktop still draws the window, so it leaves once more from then on.
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher) return;
    connect(
        dispatcher, &QAbstractEventDispatcher::aboutToBlock, this,
        [this, window = QPointer<QWindow>(window), id = window->winId(), frame = window->frameGeometry()] {
            if (window && window->isVisible()) return;
            registry_.noteLeft(id, frame);
        },
        Qt::SingleShotConnection);
}

} // namespace vistrel
