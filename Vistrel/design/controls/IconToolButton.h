#pragma once

#include <QString>

class QToolButton;
class QWidget;

namespace vistrel {

// A flat symbol button for a row's own actions (copy, open, delete): the symbol in the muted
// colour, the help as its tool tip, the label for assistive technologies.
QToolButton* makeIconToolButton(const QString& symbol, const QString& help, const QString& label, QWidget* parent);

} // namespace vistrel
