#pragma once

// The labels that name an element which does not name itself well. For the element locator's parts only.

#include "Vistrel/platform/linux/atspi/AtspiCalls.h"

namespace vistrel::atspi {

// The name of the element labelling this one (a form's "Plan" beside its dropdown).
std::optional<QString> labelledBy(AtspiAccessible* accessible);
// The text of the first label below the element, at most `depth` levels down.
std::optional<QString> labelWithin(AtspiAccessible* accessible, int depth = 2);
// The label nearest before the element on its row, among its parent's children.
std::optional<QString> rowLabel(AtspiAccessible* accessible, const QRectF& frame);

} // namespace vistrel::atspi
