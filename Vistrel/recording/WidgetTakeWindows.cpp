#include "Vistrel/recording/WidgetTakeWindows.h"

#include <QApplication>
#include <QVariant>

namespace vistrel {

namespace {

constexpr char kStartPanel[] = "vistrelStartPanel";

} // namespace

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
    if (hidden_) hidden_->bringBack(WindowsAside::Focus::none);
    hidden_ = std::make_unique<WindowsAside>([](const QWidget& window) { return !isPanel(window); });
}

void WidgetTakeWindows::markStartPanel(QWidget& panel) { panel.setProperty(kStartPanel, true); }

void WidgetTakeWindows::putAwayForCapture() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible()) continue;
        if (window->windowType() == Qt::Popup)
            window->close();
        else if (window->property(kStartPanel).toBool())
            window->hide();
    }
}

void WidgetTakeWindows::restoreToFront() {
    if (!hasHiddenWindows()) {
        hidden_.reset();
        if (QWidget* active = QApplication::activeWindow()) active->activateWindow();
        return;
    }
    std::exchange(hidden_, nullptr)->bringBack(WindowsAside::Focus::asBefore);
}

void WidgetTakeWindows::restoreBehind() {
    if (hidden_) std::exchange(hidden_, nullptr)->bringBack(WindowsAside::Focus::none);
}

} // namespace vistrel
