#include "Vistrel/design/windows/WindowStateMemory.h"

#include <QEvent>
#include <QWindowStateChangeEvent>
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
    Qt::WindowStates states = window->windowState() & ~Qt::WindowMinimized;
    if (const auto* memory = window->findChild<WindowStateMemory*>(QString(), Qt::FindDirectChildrenOnly))
        states |= memory->minimizedFrom_;
    window->setWindowState(states);
    window->show();
}

bool WindowStateMemory::eventFilter(QObject* watched, QEvent* event) {
    auto* window = static_cast<QWidget*>(watched);
    // Hidden by the application (a spontaneous hide is the window system minimising it).
    if (event->type() == QEvent::WindowStateChange) {
        const Qt::WindowStates before = static_cast<QWindowStateChangeEvent*>(event)->oldState();
        if (window->isMinimized() && !(before & Qt::WindowMinimized)) minimizedFrom_ = before & kKeptStates;
    } else if (event->type() == QEvent::Hide && !event->spontaneous()) {
        hiddenFrom_ = window->windowState() & kKeptStates;
    } else if (event->type() == QEvent::Show && !event->spontaneous() && hiddenFrom_ != Qt::WindowNoState) {
        // Sent before the window is mapped: the window manager maps it in the kept state.
        if ((window->windowState() & kKeptStates) != hiddenFrom_)
            window->setWindowState((window->windowState() & ~kKeptStates) | hiddenFrom_);
        hiddenFrom_ = Qt::WindowNoState;
    }
    return false;
}

} // namespace vistrel
