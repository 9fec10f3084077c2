#pragma once

// Our windows restacked once the window manager has them on the screen. It stacks a window it
// maps as it sees fit (a window it won't give the focus goes below the one in focus), and a raise
// or a lower asked for before it has taken the window in can be lost; so each is asked again once
// every window is shown, or after kShownLimitMs at the latest. Main thread only.

#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

namespace vistrel::WindowStacking {

inline constexpr int kShownLimitMs = 2000;

// Runs `then` once every window is on the screen (or gone), or at the limit.
void onceShown(std::vector<QPointer<QWidget>> windows, std::function<void()> then);
// Raises the windows, bottom to top, and activates `active` (none: no window).
void raiseOnceShown(std::vector<QPointer<QWidget>> bottomToTop, QPointer<QWidget> active);
// Lowers the windows below every other.
void lowerOnceShown(std::vector<QPointer<QWidget>> windows);

} // namespace vistrel::WindowStacking
