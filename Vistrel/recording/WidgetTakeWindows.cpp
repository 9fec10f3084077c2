#include "Vistrel/recording/WidgetTakeWindows.h"

#include <QApplication>

namespace vistrel {

bool WidgetTakeWindows::isPanel(const QWidget& window) {
    switch (window.windowType()) {
    case Qt::Tool:
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
        return true;
    default:
        return false;
    }
}

void WidgetTakeWindows::hideForTake() {
    hidden_.clear();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || isPanel(*window)) continue;
        hidden_.append(window);
        window->hide();
    }
}

QList<QPointer<QWidget>> WidgetTakeWindows::takeHidden() {
    QList<QPointer<QWidget>> windows;
    windows.swap(hidden_);
    return windows;
}

void WidgetTakeWindows::restoreToFront() {
    const QList<QPointer<QWidget>> windows = takeHidden();
    QWidget* last = nullptr;
    for (const QPointer<QWidget>& window : windows) {
        if (!window) continue;
        window->show();
        window->raise();
        last = window;
    }
    if (last) last->activateWindow();
    else if (QWidget* active = QApplication::activeWindow()) active->activateWindow();
}

void WidgetTakeWindows::restoreBehind() {
    const QList<QPointer<QWidget>> windows = takeHidden();
    for (const QPointer<QWidget>& window : windows) {
        if (!window) continue;
        window->setAttribute(Qt::WA_ShowWithoutActivating, true);
        window->show();
        window->lower();
        window->setAttribute(Qt::WA_ShowWithoutActivating, false);
    }
}

} // namespace vistrel
