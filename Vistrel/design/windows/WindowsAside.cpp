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
        std::uint64_t below = 0;
        for (std::size_t above = std::size_t(level + 1); inFront && above < stack.size(); ++above) {
            const WindowStack::Window& over = stack[above];
            if (!over.popup && !ours(over.id) && over.frame.intersects(stack[level].frame)) {
                inFront = false;
                below = over.id;
            }
        }
        hidden_.push_back({window, window->pos(), inFront, below});
    }
    active_ = QApplication::activeWindow();
    for (const Hidden& hidden : hidden_) hidden.window->hide();
}

void WindowsAside::showWithoutTheFocus(QWidget& window, bool withoutFocus) {
    QWindow* handle = window.windowHandle();
    if (!withoutFocus || !handle) return window.show();
    // A window manager gives a window it maps the focus, and the top of the stack, when the
    // application's last input is newer than the focused window's (the hot key that began the
    // shot is): the window the user works in would lose both. Mapped as one that asks for
    // neither (a user time of 0), it leaves the focus where it is; showAgain() restacks it. The
    // native window reads this at each show, the widget's attribute only when it is made.
    const QVariant before = handle->property("_q_showWithoutActivating");
    handle->setProperty("_q_showWithoutActivating", true);
    window.show();
    handle->setProperty("_q_showWithoutActivating", before);
}

WindowsAside::~WindowsAside() {
    bringBack();
}

void WindowsAside::bringBack(Focus focus) {
    QPointer<QWidget> active = std::exchange(active_, nullptr);
    if (focus == Focus::none) active = nullptr;
    showAgain(std::exchange(hidden_, {}), active);
}

void WindowsAside::showAgain(const std::vector<Hidden>& hidden, const QPointer<QWidget>& active) {
    // A window closed for good meanwhile stays closed. Each comes back where it was: a window
    // manager places a window mapped again as a new one, unless it is told its place. A widget
    // moved to where it already is tells the window system nothing, so a window the window
    // manager had placed would still go without a place: its native window takes it as its own.
    std::vector<QPointer<QWidget>> inFront;
    std::vector<std::pair<QPointer<QWidget>, std::uint64_t>> behind;
    for (const Hidden& each : hidden)
        if (each.window) {
            each.window->move(each.place);
            if (QWindow* handle = each.window->windowHandle()) handle->setFramePosition(each.place);
            showWithoutTheFocus(*each.window, each.window != active);
            if (each.inFront) inFront.push_back(each.window);
            else if (each.below && each.window != active) behind.emplace_back(each.window, each.below);
        }
    if (!inFront.empty() || active) WindowStacking::raiseOnceShown(std::move(inFront), active);
    // A window manager may stack a window it maps without the focus on top all the same: those
    // that were behind another application's window go back below it.
    if (WindowStack* stack = stackShared(); stack && !behind.empty()) {
        std::vector<QPointer<QWidget>> windows;
        for (const auto& [window, sibling] : behind) windows.push_back(window);
        WindowStacking::onceShown(std::move(windows), [stack, behind] {
            for (const auto& [window, sibling] : behind)
                if (window && window->isVisible()) stack->placeBelow(window->winId(), sibling);
        });
    }
}

} // namespace vistrel
