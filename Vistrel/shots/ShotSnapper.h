#pragma once

// What the area selector highlights under the pointer: the frontmost window there, or, when the
// desktop's accessibility is on, the smallest element of that window big enough to be worth a
// shot (a button, a panel, a list), read over the accessibility interface. Made when a selection
// starts, from the windows listed then (our own are never listed). Element reading is bounded:
// one look-up at the pointer and at most kElementsExamined elements, each call within the
// locator's time-out. Main thread.

#include "Vistrel/platform/ElementLocator.h"
#include "Vistrel/platform/ScreenGrabber.h"
#include "Vistrel/shots/ShotSelectionModel.h"

#include <optional>
#include <vector>

namespace vistrel {

class ShotSnapper {
public:
    struct Window {
        std::int64_t pid = 0;
        QRect frame;
        QString app;
        bool operator==(const Window&) const = default;
    };
    using Snap = ShotSelectionModel::Snap;

    // Windows narrower or lower than this are passed over.
    static constexpr int kLeastWindowWidth = 41;
    static constexpr int kLeastWindowHeight = 31;
    // Elements smaller than this are passed over for their parents.
    static constexpr double kLeastElementWidth = 24;
    static constexpr double kLeastElementHeight = 16;
    static constexpr int kElementsExamined = 8;
    static constexpr int kLabelLength = 40;

    // `locator` may be none: windows only.
    ShotSnapper(const std::vector<ScreenWindow>& windows, ElementLocator* locator);

    // Whether elements can be read at all.
    bool trusted() const { return trusted_; }
    // Front to back.
    const std::vector<Window>& windows() const { return windows_; }

    // The element or window under the pointer on the display; none over the bare desktop.
    std::optional<Snap> snap(QPoint pointer, const QRect& display) const;
    // The first of the element under the pointer and its ancestors that fits the window and the
    // display; none when none does or nothing can be read.
    std::optional<Snap> elementSnap(const Window& window, QPoint pointer, const QRect& display) const;
    // The first kLabelLength characters of a label with more than blanks in it, else `fallback`.
    static QString label(const std::optional<QString>& text, const QString& fallback);

private:
    std::vector<Window> windows_;
    ElementLocator* locator_ = nullptr;
    bool trusted_ = false;
};

} // namespace vistrel
