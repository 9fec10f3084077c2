#include "Vistrel/design/windows/WindowsAside.h"

#include "Vistrel/design/windows/WindowStacking.h"

#include <QApplication>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace vistrel {
namespace {

WindowStack*& stackShared() {
    static WindowStack* shared = nullptr;
    return shared;
}

} // namespace

void WindowsAside::setStack(WindowStack* stack) { stackShared() = stack; }

void WindowsAside::stepAside(std::function<void(Hold)> then, Wait wait) {
    auto hold = std::make_shared<WindowsAside>();
    if (!hold->hidAny() || wait == Wait::none) return then(std::move(hold));
    QTimer::singleShot(kUnmapMs, qApp, [then = std::move(then), hold]() mutable { then(std::move(hold)); });
}

WindowsAside::WindowsAside(std::function<bool(const QWidget&)> hides) {
    std::vector<QWidget*> shown;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && !window->isMinimized() && (!hides || hides(*window))) shown.push_back(window);
    std::vector<WindowStack::Window> stack;
    if (stackShared()) stack = stackShared()->bottomToTop();
    const auto levelOf = [&](const QWidget* window) {
        for (std::size_t level = 0; level < stack.size(); ++level)
            if (stack[level].id == window->winId()) return int(level);
        return -1;
    };
    const auto ours = [&](std::uint64_t id) {
        return std::any_of(shown.begin(), shown.end(),
                           [id](const QWidget* window) { return window->winId() == id; });
    };
    // Windows the server does not list keep the order they have, below the others.
    std::stable_sort(shown.begin(), shown.end(),
                     [&](const QWidget* a, const QWidget* b) { return levelOf(a) < levelOf(b); });
    for (QWidget* window : shown) {
        const int level = levelOf(window);
        // In front: no other application's window it overlaps is above it.
        bool inFront = level >= 0;
        for (std::size_t above = std::size_t(level + 1); inFront && above < stack.size(); ++above) {
            const WindowStack::Window& over = stack[above];
            if (!over.popup && !ours(over.id) && over.frame.intersects(stack[level].frame)) inFront = false;
        }
        hidden_.push_back({window, window->pos(), inFront});
    }
    active_ = QApplication::activeWindow();
    for (const Hidden& hidden : hidden_) hidden.window->hide();
}

WindowsAside::~WindowsAside() {
    bringBack();
}

void WindowsAside::bringBack(Focus focus) {
    // A window closed for good meanwhile stays closed. Each comes back where it was: a window
    // manager places a window mapped again as a new one, unless it is told its place. A widget
    // moved to where it already is tells the window system nothing, so a window the window
    // manager had placed would still go without a place: its native window takes it as its own.
    std::vector<QPointer<QWidget>> inFront;
    for (const Hidden& hidden : std::exchange(hidden_, {}))
        if (hidden.window) {
            hidden.window->move(hidden.place);
            if (QWindow* handle = hidden.window->windowHandle()) handle->setFramePosition(hidden.place);
            hidden.window->show();
            if (hidden.inFront) inFront.push_back(hidden.window);
        }
    QPointer<QWidget> active = std::exchange(active_, nullptr);
    if (focus == Focus::none) active = nullptr;
    if (!inFront.empty() || active) WindowStacking::raiseOnceShown(std::move(inFront), active);
}

} // namespace vistrel
