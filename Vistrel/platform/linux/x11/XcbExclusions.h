#pragma once

// Which parts of the screen show windows that a root grab must leave out: our own windows (the
// registry), and on request desktop windows, notification windows and the windows of listed
// applications (matched against either string of WM_CLASS). Only what is not covered by another
// window in front counts. What is known of each top-level window is kept while it exists.

#include "Vistrel/platform/OwnWindows.h"
#include "Vistrel/platform/linux/x11/XcbConnection.h"
#include "Vistrel/platform/linux/x11/XcbTopLevels.h"
#include "Vistrel/platform/linux/x11/XcbWindowFacts.h"

#include <QRegion>
#include <QStringList>

#include <unordered_map>
#include <vector>

namespace vistrel {

class XcbExclusions {
public:
    struct Rules {
        bool hideDesktop = false;
        bool hideNotifications = false;
        QStringList appIDs;
    };

    // The visible parts of excluded windows, in root coordinates: our own windows apart from
    // the others, because a grab with no earlier picture cannot paint over ours with black (they
    // stand over the user's content for a moment, while the others are hidden on request).
    // Of the others, the desktop windows' parts: what lies behind them is the root's background.
    // Also the user's windows the picture keeps that show, each with the client that draws it,
    // and all the windows it keeps, shown or covered, bottom to top.
    struct Kept {
        xcb_window_t client = XCB_NONE;
        QRegion visible;
    };
    struct Visible {
        QRegion ours;
        QRegion others;
        QRegion desktop;
        std::vector<Kept> kept;
        std::vector<XcbTopLevels::Shown> stay;
    };

    XcbExclusions(XcbConnection& connection, OwnWindows& ownWindows, Rules rules);

    // What is visible of every window now. One round trip, plus one for top-level windows not
    // seen before.
    Visible visible();
    // The same, but nothing at all (and no round trip) when nothing is to be left out.
    Visible visibleExcluded();

private:
    struct TopLevel {
        xcb_window_t client = XCB_NONE;
        XcbWindowFacts facts;
    };

    enum class Exclusion { none, ours, desktop, other };

    const TopLevel& topLevel(xcb_window_t window);
    Exclusion exclusionOf(xcb_window_t window, const TopLevel& known) const;

    XcbConnection& connection_;
    OwnWindows& ownWindows_;
    Rules rules_;
    std::unordered_map<xcb_window_t, TopLevel> known_;
};

} // namespace vistrel
