#pragma once

// The HUD's pop-up menus as plain lists of entries (so tests read what a menu offers without
// opening it), and the one function that shows such a list as a themed menu.

#include <QPoint>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QMenu;

namespace vistrel {

struct HUDMenuEntry {
    enum class Kind { action, header, separator, info };
    Kind kind = Kind::action;
    QString title;
    std::optional<bool> checked; // none: not checkable
    bool enabled = true;
    std::function<void()> handler;
    std::vector<HUDMenuEntry> submenu;

    static HUDMenuEntry header(const QString& title) { return {Kind::header, title.toUpper(), {}, false, {}, {}}; }
    static HUDMenuEntry separator() { return {Kind::separator, {}, {}, false, {}, {}}; }
    static HUDMenuEntry info(const QString& title) { return {Kind::info, title, {}, false, {}, {}}; }
};

namespace HUDMenu {

// Builds the menu; the caller owns it.
QMenu* build(const std::vector<HUDMenuEntry>& entries);
// Pops the menu up at `point` (screen coordinates), else at the pointer; it deletes itself when closed.
QMenu* popUp(const std::vector<HUDMenuEntry>& entries, std::optional<QPoint> point = std::nullopt);

} // namespace HUDMenu

} // namespace vistrel
