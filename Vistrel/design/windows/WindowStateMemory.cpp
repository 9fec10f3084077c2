#include "Vistrel/design/windows/WindowStateMemory.h"

#include <QEvent>
#include <QWidget>

namespace vistrel {
namespace {

constexpr Qt::WindowStates kKeptStates = Qt::WindowMaximized | Qt::WindowFullScreen;

} // namespace

WindowStateMemory::WindowStateMemory(QWidget* window) : QObject(window) { window->installEventFilter(this); }

void WindowStateMemory::attach(QWidget* window) {
    if (window) new WindowStateMemory(window);
}

void WindowStateMemory::restoreFromMinimized(QWidget* window) {
    if (!window) return;
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
}

bool WindowStateMemory::eventFilter(QObject* watched, QEvent* event) {
    auto* window = static_cast<QWidget*>(watched);
    // Hidden by the application (a spontaneous hide is the window system minimising it).
    if (event->type() == QEvent::Hide && !event->spontaneous()) {
        kept_ = window->windowState() & kKeptStates;
    } else if (event->type() == QEvent::Show && !event->spontaneous() && kept_ != Qt::WindowNoState) {
        // Sent before the window is mapped: the window manager maps it in the kept state.
        if ((window->windowState() & kKeptStates) != kept_)
            window->setWindowState((window->windowState() & ~kKeptStates) | kept_);
        kept_ = Qt::WindowNoState;
    }
    return false;
}

} // namespace vistrel
