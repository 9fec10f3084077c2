#pragma once

// The element under a point through AT-SPI, with every call limited to 300 ms: a walk down to the
// point that one of its calls got no answer in answers nothing, not the ancestor it had reached.
// When the desktop's accessibility is switched off (org.a11y.Status IsEnabled false, or no
// accessibility bus) there is never an element. With a window stack, the element is looked for only in the application
// whose window is topmost at the point (and there in its window nearest that window's frame):
// an application lower down is never named, however its windows lie; a window that does not say
// whose it is names nothing. A pop-up (a dropdown's open list) that its application does not list
// among its windows is read below the focused element. Roles come out in the log's "AX…" words:
// static text or an image inside a button, link, menu item, cell or row stands for that parent; a
// dropdown that takes no typing is an "AXPopUpButton" named by its label, the entries of its list
// "AXMenuItem"s.
//
// While a take records, exposeTrees switches IsEnabled on as assistive technology does
// (applications that publish their trees anyway are read, and Qt applications started meanwhile
// publish theirs); restoreTrees switches it off again when it was off before and no screen
// reader has started since. A session without an accessibility bus is left as it is.
// ScreenReaderEnabled is left alone: on GNOME it starts the screen reader, whose speech would be
// recorded.

#include "Vistrel/platform/ElementLocator.h"
#include "Vistrel/platform/WindowStack.h"

#include <atomic>
#include <cstdint>
#include <mutex>

namespace vistrel {

class AtspiElementLocator final : public ElementLocator {
public:
    static constexpr int kTimeoutMs = 300;
    // A look-up of the element at a point, or of the typing spot, that has not found it within
    // this answers nothing (and its caller may try again): the bus answers one call at a time,
    // and an application too busy to answer would hold it from every other look-up meanwhile.
    static constexpr int kLookUpBudgetMs = 1500;
    // A look-up where the pointer rests waits for the bus while the pointer still rests there,
    // asking again this often, and answers nothing once a press or a move has come: begun later,
    // it might read a press's effect.
    static constexpr int kRestBusWaitMs = 20;

    // `windows` none: every application's windows are looked through, in the bus's order.
    explicit AtspiElementLocator(WindowStack* windows = nullptr) : windows_(windows) {}

    bool isAvailable() override;
    std::optional<Element> elementAt(QPointF globalPoint) override;
    // Asks the window stack at once; the bus is read by the function it gives. A press is read in
    // the window `pressedWindow` gives.
    LookUp pressedAt(QPointF globalPoint) override;
    // Over a pop-up, the entry under the pointer while its list shows: on a busy desktop the
    // press on it may be read only once the list has closed over what lies beneath.
    LookUp restingAt(QPointF globalPoint, std::function<bool()> stillResting) override;
    std::optional<Element> readWhile(const LookUp& lookUp, const std::function<bool()>& wanted) override;
    // The window stack's answers; none without one.
    std::optional<WindowStack::Window> topWindowAt(QPointF globalPoint) override;
    LookUp chosenAt(QPointF globalPoint) override;
    bool listOpen(std::int64_t processID) override;
    bool applicationListed(std::int64_t processID) override;
    bool popupAt(QPointF globalPoint) override;
    // Asked while the pointer moves over a selection: an application that does not answer a
    // call within this is passed over, so that it cannot stall the pointer.
    std::vector<Element> elementsAt(QPointF globalPoint, qint64 processID, int limit) override;
    static constexpr int kChainTimeoutMs = 150;
    // The focused element of the active window, asked of its application in one call (AT-SPI's
    // Collection); where that cannot be asked, at most kFocusSearchNodes of its elements are
    // looked through. An open list is read below its focused element the same way.
    std::optional<QRectF> typingSpot() override;
    static constexpr int kFocusSearchNodes = 400;
    // A press read as a group around the point is looked for below it among this many elements.
    static constexpr int kContainerSearchNodes = 60;
    // Asked of the window's application in one call (AT-SPI's Collection, which walks its own
    // tree), then a few calls a control; where that cannot be asked, its first kWindowSearchNodes
    // elements are walked through instead. A window with more than kWindowControls controls (a
    // long web page), or more elements than that walk reaches, has none worth their calls.
    std::optional<std::vector<Element>> windowControls(QPointF globalPoint, const WindowStack::Window& window,
                                                      const std::function<bool()>& wanted) override;
    static constexpr int kWindowSearchNodes = 120;
    static constexpr int kWindowControls = 60;
    // Read ahead of the presses it names, it may take longer than one press's look-up: a
    // browser busy as a take begins lets a call time out now and then.
    static constexpr int kWindowControlsBudgetMs = 2500;

    void exposeTrees() override;
    void restoreTrees() override;

    // The "AX…" word of an AT-SPI role (AtspiRole's value).
    static QString roleWord(int atspiRole);

    // Where the pointer last came to rest, with the window on top there then.
    struct Rest {
        QPointF point;
        WindowStack::Window window;
    };
    static constexpr double kRestedDistance = 2;
    // The window a press is read in: the one on top at the press, unless a pop-up came or went at
    // that very point since the pointer rested there. Rested on a pop-up that has closed since,
    // the press went to the list; rested on a window where a pop-up now lies, the press itself
    // opened that list (a box the toolkit drew its list over before the press could be asked
    // about) and went to the box.
    static std::optional<WindowStack::Window> pressedWindow(QPointF point, std::optional<WindowStack::Window> top,
                                                           const std::optional<Rest>& rested);

private:
    // Where a press outside a pop-up went, with the window on top there.
    struct Press {
        QPointF point;
        WindowStack::Window window;
    };
    // `stillResting`: read before any press, while it holds, so an open list at the point is
    // still open; none for a press's look-up. `opener`: for a press on a pop-up, the press before
    // it, which opened the list. `press`: the press's number (`presses_` as it was pressed): read
    // once a later press has come, what lies at the point may be that press's (another
    // drop-down's list), and only what the press's own moment left is named.
    std::optional<Element> elementAt(QPointF globalPoint, const std::optional<WindowStack::Window>& top,
                                     const std::function<bool()>& stillResting = {},
                                     const std::optional<Press>& opener = std::nullopt,
                                     std::optional<std::uint64_t> press = std::nullopt);

    WindowStack* windows_;
    std::mutex restMutex_;
    // The last rest, until a press.
    std::optional<Rest> rested_;
    // The last press outside a pop-up; guarded by restMutex_.
    std::optional<Press> lastPress_;
    // The label the last drop-down read was named by, and where; guarded by restMutex_. A browser
    // names a <select> after its label: read once its list has closed and tells nothing, that
    // name is no entry chosen from it.
    struct DropdownRead {
        QPointF point;
        QString label;
    };
    std::optional<DropdownRead> lastDropdown_;
    // Presses noted so far.
    std::atomic<std::uint64_t> presses_{0};
    std::mutex exposureMutex_;
    int exposures_ = 0;
    bool switchedOn_ = false;
};

} // namespace vistrel
