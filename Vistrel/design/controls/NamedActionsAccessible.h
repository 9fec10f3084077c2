#pragma once

class QAbstractButton;
class QWidget;

namespace vistrel {

// Shows a button's own actions (QWidget::actions(), such as a tab's "Rename…", "Duplicate" and
// "Delete") to assistive technologies as named actions beside its press, so what its context
// menu offers can be done without a pointer. Marks `button` and installs the interface once.
void exposeNamedActions(QWidget* button);

// For a button whose checked state means "the chosen one" (a chip, a tile, a list row):
// assistive technologies hear it as selected, not as checked, with its actions as above.
void exposeCheckedAsChosen(QAbstractButton* button);

} // namespace vistrel
