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
PopupElement popupElementAt(QPointF point, qint64 processID, const QRect& listFrame, bool listOpen);

std::optional<QString> selectedName(AtspiAccessible* list);
std::optional<QString> selectedEntryName(AtspiAccessible* list);
std::optional<QString> selectedEntryOf(AtspiAccessible* dropdown);
std::optional<QString> chosenEntry(AtspiAccessible* dropdown);
bool inDropdownList(AtspiAccessible* entry);

} // namespace vistrel::atspi
