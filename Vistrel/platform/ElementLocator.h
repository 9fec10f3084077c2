#pragma once

// The user-interface element under a screen point, and where typed text goes, read through the desktop's accessibility
// interface (roles in the recorded log's "AX…" words).

#include "Vistrel/platform/WindowStack.h"

#include <QPointF>
#include <QRectF>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace vistrel {

class ElementLocator {
public:
    struct Element {
        std::optional<QString> role;
        std::optional<QString> subrole;
        std::optional<QString> label;
        std::optional<QString> app;
        std::optional<QRectF> frame; // global screen pixels
        bool operator==(const Element&) const = default;
    };

    virtual ~ElementLocator() = default;
    // Whether the desktop's accessibility interface is switched on (without it every answer is none).
    virtual bool isAvailable() = 0;
    // Blocks for at most the locator's time-out; none when nothing could be read.
    virtual std::optional<Element> elementAt(QPointF globalPoint) = 0;
    // The look-up of the element under a press, in two halves: this runs on the input thread the
    // moment the button goes down and notes what cannot wait (which window is on top: the press
    // may open a menu over the point at once); the function it gives blocks like `elementAt`
    // and may run later, on any thread. The default notes nothing.
    using LookUp = std::function<std::optional<Element>()>;
    virtual LookUp pressedAt(QPointF globalPoint) {
        return [this, globalPoint] { return elementAt(globalPoint); };
    }
    // The look-up of the element where the pointer has come to rest, read ahead of a press there
    // (a dialog's button, whose press may take the dialog away before its own look-up runs); none
    // where reading ahead is not worth what it costs. `stillResting` (any thread, quick) says
    // whether the pointer rests there yet with no press: the look-up may wait for its turn while it
    // does, and reads nothing once it does not. The default reads as a press would.
    virtual LookUp restingAt(QPointF globalPoint, std::function<bool()> stillResting) {
        (void)stillResting;
        return pressedAt(globalPoint);
    }
    // A look-up made again later (its press fell behind, or it found no control) for as long as
    // `wanted` (this thread, quick) holds: it gives up between its calls once that does not and
    // reads nothing, so the reads of another application's window the pointer has moved to have
    // the accessibility bus without waiting for one too busy to answer. The default reads it whole.
    virtual std::optional<Element> readWhile(const LookUp& lookUp, const std::function<bool()>& wanted) {
        (void)wanted;
        return lookUp();
    }
    // The entry a drop-down at the point shows as chosen, read once a key (Return or Space) has
    // confirmed one in its open list: named as a click on that entry would be ("AXMenuItem"), none
    // where no drop-down lies there or it cannot tell. Like `pressedAt`, this notes the window on
    // top at once and the function it gives reads the bus; the default reads nothing.
    virtual LookUp chosenAt(QPointF globalPoint) {
        (void)globalPoint;
        return [] { return std::optional<Element>(); };
    }
    // Whether an open list or menu of the process shows now. Any thread, quick; the default knows none.
    virtual bool listOpen(std::int64_t processID) {
        (void)processID;
        return false;
    }
    // The application window on top at the point (menus and open lists passed over): what the
    // user was looking at when pressing there. Any thread, quick; the default knows no windows.
    virtual std::optional<WindowStack::Window> topWindowAt(QPointF globalPoint) {
        (void)globalPoint;
        return std::nullopt;
    }
    // Whether the application of the process is on the accessibility bus now: a browser
    // started before the desktop's accessibility was on joins it only at a later key press, and
    // builds its page's tree after. Any thread; the default knows no late ones.
    virtual bool applicationListed(std::int64_t processID) {
        (void)processID;
        return true;
    }
    // Whether a pop-up (a menu, an open list) lies on top at the point: a press there is in it,
    // not in the application window beneath. Any thread, quick; the default knows none.
    virtual bool popupAt(QPointF globalPoint) {
        (void)globalPoint;
        return false;
    }
    // The named controls of `window` (the application window on top at the point, as
    // `topWindowAt` gave it): its buttons, links, fields, check boxes, drop-downs and the entries of
    // its lists and menus that show, each with its role, label and frame as a press on it would be
    // named; empty for a window with more than a page of them. Read while the pointer rests in
    // the window, they name a press whose own read fails, or would come too late (the dialog
    // closed, a browser too busy to answer). Blocks like `elementAt`, and ends between its calls
    // once `wanted` (this thread, quick) does not hold: none then, as when it could not be read.
    // The default knows no controls.
    virtual std::optional<std::vector<Element>> windowControls(QPointF globalPoint, const WindowStack::Window& window,
                                                              const std::function<bool()>& wanted) {
        (void)globalPoint;
        (void)window;
        (void)wanted;
        return std::vector<Element>{};
    }
    // The deepest element of process `processID`'s windows at the point, then its ancestors up
    // to the window, at most `limit` of them (labels as found, no parent standing in for its
    // child). Blocks like `elementAt`; empty when nothing could be read. The default knows no
    // ancestors nor processes.
    virtual std::vector<Element> elementsAt(QPointF globalPoint, qint64 processID, int limit) {
        (void)processID;
        std::vector<Element> found;
        if (limit < 1) return found;
        if (std::optional<Element> element = elementAt(globalPoint)) found.push_back(std::move(*element));
        return found;
    }
    // Where typed text goes: the caret of the focused element in the active window, or that
    // element's frame when it shows no caret; global screen pixels. Blocks like `elementAt`; none
    // when nothing has the focus or it cannot be read.
    virtual std::optional<QRectF> typingSpot() = 0;
    // For the length of a take: applications that build their accessibility trees only for
    // assistive technology are told that it is in use; `restoreTrees` gives the session its own
    // setting back. Calls pair up and may nest; any thread. The default has nothing to tell.
    virtual void exposeTrees() {}
    virtual void restoreTrees() {}
};

} // namespace vistrel
