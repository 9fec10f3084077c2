#pragma once

// The controls of a window, and each named as a press on it is. For the element locator's parts only.

#include "Vistrel/platform/ElementLocator.h"
#include "Vistrel/platform/linux/atspi/AtspiCalls.h"

#include <vector>

namespace vistrel::atspi {

// A dropdown that takes no typing is a pop-up button, and the entries of its list menu items.
QString dropdownRole(AtspiAccessible* accessible, const QString& role);
// The element named as a press on it is: its role word, frame and label; no application.
ElementLocator::Element named(AtspiAccessible* accessible, AtspiRole atspiRole, const QString& role);
// The control named as a press on it is, where it shows a label and a frame.
std::optional<ElementLocator::Element> controlNamed(AtspiAccessible* accessible, AtspiRole atspiRole);
// Whether the role only holds other elements (a group, a section, a dialog inside a page).
bool isContainerRole(AtspiRole role);
// The smallest named control below `container` whose extents hold the point, looking only into
// elements that hold it, each child fetched counting against `budget`; none where none is.
GObjectPtr<AtspiAccessible> smallestControlAt(AtspiAccessible* container, QPointF point, int& budget);
// The showing controls below `window`, in one call: at most `limit` and one more.
std::optional<std::vector<GObjectPtr<AtspiAccessible>>> controlsAsked(AtspiAccessible* window, int limit);
// The document a window holds (a browser's page), else the window itself.
GObjectPtr<AtspiAccessible> documentOf(GObjectPtr<AtspiAccessible> window);
// The showing controls below `root`, depth first.
void controlsWalked(AtspiAccessible* root, int& budget, std::vector<GObjectPtr<AtspiAccessible>>& controls);

} // namespace vistrel::atspi
