#include "Vistrel/recording/hud/HUDMenu.h"

#include <QAction>
#include <QCursor>
#include <QFontMetrics>
#include <QMenu>

#include <algorithm>

namespace vistrel::HUDMenu {

namespace {

// Room around a section header's title in the menu's frame.
constexpr int kHeaderPadding = 48;

void fill(QMenu& menu, const std::vector<HUDMenuEntry>& entries) {
    for (const HUDMenuEntry& entry : entries) {
        switch (entry.kind) {
        case HUDMenuEntry::Kind::separator:
            menu.addSeparator();
            break;
        case HUDMenuEntry::Kind::header:
            menu.addSection(entry.title);
            break;
        case HUDMenuEntry::Kind::info:
            menu.addAction(entry.title)->setEnabled(false);
            break;
        case HUDMenuEntry::Kind::action: {
            if (!entry.submenu.empty()) {
                QMenu* sub = menu.addMenu(entry.title);
                fill(*sub, entry.submenu);
                break;
            }
            QAction* action = menu.addAction(entry.title);
            action->setEnabled(entry.enabled);
            if (entry.checked) {
                action->setCheckable(true);
                action->setChecked(*entry.checked);
            }
            if (entry.handler) QObject::connect(action, &QAction::triggered, &menu, entry.handler);
            break;
        }
        }
    }
}

} // namespace

QMenu* build(const std::vector<HUDMenuEntry>& entries) {
    auto* menu = new QMenu;
    menu->setObjectName(QStringLiteral("hudMenu"));
    fill(*menu, entries);
    // A menu sizes itself by its items only: a longer section header would be cut.
    const QFontMetrics metrics(menu->font());
    int widest = 0;
    for (const HUDMenuEntry& entry : entries)
        if (entry.kind == HUDMenuEntry::Kind::header) widest = std::max(widest, metrics.horizontalAdvance(entry.title));
    if (widest > 0) menu->setMinimumWidth(widest + kHeaderPadding);
    return menu;
}

QMenu* popUp(const std::vector<HUDMenuEntry>& entries, std::optional<QPoint> point) {
    QMenu* menu = build(entries);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(point.value_or(QCursor::pos()));
    return menu;
}

} // namespace vistrel::HUDMenu
