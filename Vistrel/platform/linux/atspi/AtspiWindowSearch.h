#pragma once

// Finding the window and the element at a point, and the element with the keyboard, over AT-SPI.
// For the element locator's parts only.

#include "Vistrel/platform/linux/atspi/AtspiCalls.h"

#include <QRect>

#include <limits>

namespace vistrel::atspi {

// Where to look for the element at a point: one process's windows only, and among them the one
// whose extents lie nearest `frame` (the window the display server shows there).
struct Target {
    std::optional<qint64> processID;
    std::optional<QRect> frame;
    bool popup = false;
};

// Extents this near a pop-up's frame are the pop-up's own.
constexpr int kSameFrameDistance = 8;

struct WindowFound {
    GObjectPtr<AtspiAccessible> window;
    int distance = std::numeric_limits<int>::max();
};

// How far a window's extents lie from the frame sought: the sum of the corners' distances.
int distance(const QRectF& extents, const QRect& frame);
// Whether extents are those of the window with this frame.
bool sameWindow(const QRectF& extents, const QRect& frame);
// Each top-level window of every application but this one (or of the one process given), until
// `visit` answers true.
void eachWindow(std::optional<qint64> processID, const std::function<bool(GObjectPtr<AtspiAccessible>)>& visit);
WindowFound windowAt(QPointF point, const Target& target);
GObjectPtr<AtspiAccessible> deepestFrom(GObjectPtr<AtspiAccessible> current, QPointF point);
GObjectPtr<AtspiAccessible> deepestAt(QPointF point, const Target& target = {});
GObjectPtr<AtspiAccessible> activeWindow();
std::optional<GObjectPtr<AtspiAccessible>> innermostFocused(AtspiAccessible* root);
GObjectPtr<AtspiAccessible> focusedWithin(AtspiAccessible* root, int& budget);
void eachShowingChild(AtspiAccessible* root, int& budget, const std::function<bool(GObjectPtr<AtspiAccessible>)>& visit);
GObjectPtr<AtspiAccessible> holdingWithin(AtspiAccessible* root, QPointF point, int& budget);

} // namespace vistrel::atspi
