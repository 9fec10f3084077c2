#pragma once

// An application's elements read over AT-SPI as a screen reader reads them, for rig tests: every
// element with its role, name, description, value and actions, and an action performed by name.
// Needs the rig's accessibility bus in this process's environment (DesktopRig does it).

#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace vistrel {

class AtspiReader {
public:
    struct Element {
        QString role; // AT-SPI's role name: "push button", "label", …
        QString name;
        QString description;
        std::optional<double> value; // the Value interface's, where there is one
        QStringList actions;
        QStringList states; // "selected", "checked", "focused", …
        QRect rect;         // on the screen
        int depth = 0;
        // "role “name” = value [actions]", for a listing.
        QString line() const;
    };
    using Match = std::function<bool(const Element&)>;

    // Reads the application's windows, or those of them that `window` matches.
    explicit AtspiReader(qint64 processID, Match window = {});

    // Every element of the application's windows, depth first, at most `limit` of them.
    std::vector<Element> elements(int limit = 6000) const;
    // The element a screen reader finds under a point of the screen, as the pointer's reading does.
    std::optional<Element> elementAt(QPoint point) const;
    // Performs the named action on the first element that matches; whether one did.
    bool perform(const Match& match, const QString& action) const;

private:
    qint64 processID_;
    Match window_;
};

} // namespace vistrel
