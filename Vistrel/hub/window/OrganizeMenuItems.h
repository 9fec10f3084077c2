#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QMenu;

namespace vistrel {

class Organizer;

// The organiser's entries in a card's context menu: a "Suggested tags" submenu that keeps or
// removes each suggestion, and "Rename to “…”" with the suggested name. Nothing is added for an
// item the organiser has no suggestion for.
namespace OrganizeMenuItems {

struct Item {
    QString packagePath;
    QString title;                                  // the item's name now
    QStringList ownTags;                            // the item's own tags
    std::function<void(const QString& tag)> accept; // makes the tag one of the item's own
    std::function<void(const QString& name)> useName;
};

void add(QMenu& menu, Organizer& organizer, const Item& item);

} // namespace OrganizeMenuItems
} // namespace vistrel
