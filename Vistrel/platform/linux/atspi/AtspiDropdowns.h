#pragma once

// Drop-downs, their lists and the entry chosen from them, over AT-SPI. For the element locator's parts only.

#include "Vistrel/platform/linux/atspi/AtspiCalls.h"

#include <QRect>

namespace vistrel::atspi {

GObjectPtr<AtspiAccessible> entryOnRow(AtspiAccessible* entry, QPointF point, const QRect& listFrame);
bool isEntryRole(AtspiRole role);
bool isEntry(AtspiAccessible* accessible);
// An entry of a list, or what lies inside one (its text).
bool inEntry(AtspiAccessible* accessible);
GObjectPtr<AtspiAccessible> firstEntryOf(AtspiAccessible* dropdown);

struct PopupElement {
    GObjectPtr<AtspiAccessible> element;
    // The list has closed since the press: `element` is the drop-down that has the keyboard,
    // and its name is the entry chosen.
    bool chosenOfDropdown = false;
};
// The press a list read late must belong to: the drop-down at `openerPoint` (none: unknown).
struct PopupOwner {
    std::optional<QPointF> openerPoint;
};
// `owner`: read after a later press, what is found must lie in the list of the drop-down at the
// owner's point, or in no drop-down's list; nothing else is found.
PopupElement popupElementAt(QPointF point, qint64 processID, const QRect& listFrame, bool listOpen,
                            const std::optional<PopupOwner>& owner = std::nullopt);
// The drop-down the element is, or lies in the list of (a few levels up); none for another.
GObjectPtr<AtspiAccessible> dropdownHolding(AtspiAccessible* accessible);

std::optional<QString> selectedName(AtspiAccessible* list);
std::optional<QString> selectedEntryName(AtspiAccessible* list);
std::optional<QString> selectedEntryOf(AtspiAccessible* dropdown);
std::optional<QString> chosenEntry(AtspiAccessible* dropdown);
bool inDropdownList(AtspiAccessible* entry);

} // namespace vistrel::atspi
