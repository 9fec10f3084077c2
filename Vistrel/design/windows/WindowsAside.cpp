#include "Vistrel/design/windows/WindowsAside.h"

#include <QApplication>
#include <QTimer>

namespace vistrel {

void WindowsAside::stepAside(std::function<void(Hold)> then) {
    auto hold = std::make_shared<WindowsAside>();
    if (!hold->hidAny()) return then(std::move(hold));
    QTimer::singleShot(kUnmapMs, qApp, [then = std::move(then), hold]() mutable { then(std::move(hold)); });
}

WindowsAside::WindowsAside() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && !window->isMinimized()) hidden_.emplace_back(window);
    for (const QPointer<QWidget>& window : hidden_) window->hide();
}

WindowsAside::~WindowsAside() {
    bringBack();
}

void WindowsAside::bringBack() {
    // A window closed for good meanwhile stays closed.
    for (const QPointer<QWidget>& window : std::exchange(hidden_, {}))
        if (window) window->show();
}

} // namespace vistrel
