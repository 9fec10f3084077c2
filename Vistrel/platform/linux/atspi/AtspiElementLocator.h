#pragma once

// The element under a point through AT-SPI, with every call limited to 300 ms. When the desktop's
// accessibility is switched off (org.a11y.Status IsEnabled false, or no accessibility bus) there
// is never an element. Roles come out in the log's "AX…" words: static text or an image inside a
// button, link, menu item, cell or row stands for that parent.

#include "Vistrel/platform/ElementLocator.h"

namespace vistrel {

class AtspiElementLocator final : public ElementLocator {
public:
    static constexpr int kTimeoutMs = 300;

    bool isAvailable() override;
    std::optional<Element> elementAt(QPointF globalPoint) override;
    // Looks through at most kFocusSearchNodes elements of the active window for the focused one.
    std::optional<QRectF> typingSpot() override;
    static constexpr int kFocusSearchNodes = 400;

    // The "AX…" word of an AT-SPI role (AtspiRole's value).
    static QString roleWord(int atspiRole);
};

} // namespace vistrel
