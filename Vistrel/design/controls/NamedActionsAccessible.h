#pragma once

class QWidget;

namespace vistrel {

// Shows a button's own actions (QWidget::actions(), such as a tab's "Rename…", "Duplicate" and
// "Delete") to assistive technologies as named actions beside its press, so what its context
// menu offers can be done without a pointer. Marks `button` and installs the interface once.
void exposeNamedActions(QWidget* button);

} // namespace vistrel
