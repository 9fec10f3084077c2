#pragma once

#include "Vistrel/design/controls/VCard.h"
#include "Vistrel/design/controls/VChipGrid.h"

#include <QString>


class QBoxLayout;
class QVBoxLayout;
class QWidget;

namespace vistrel {

class VLabel;
class VToggle;

// The pieces every tool panel is built from, so the panels look and behave alike.
namespace PanelParts {

// A column without margins, `spacing` points between items.
QVBoxLayout* column(QWidget* owner, int spacing = 8);
// A panel card titled `title` (none without a title) holding `content`.
VCard* card(const std::optional<QString>& title, QWidget* content, QWidget* parent = nullptr);
// Changes the title of a card made by card().
void setCardTitle(VCard* card, const QString& title);
// A muted hint that wraps.
VLabel* hint(const QString& text, QWidget* parent = nullptr);
// Chips for one of a few values under a small muted caption `label` (also the chips' spoken
// group name), added to `into`.
VChipGrid* labelledChips(const QString& label, const QList<VChipGrid::Option>& options, int columns, QBoxLayout* into,
                         QWidget* parent);
// A switch with its title over a help line, the switch at the right.
QWidget* toggleRow(const QString& title, const QString& help, VToggle*& toggle, QWidget* parent = nullptr);
// Takes every item of `layout` from index `from` on out of the widget tree and deletes it (later).
void clear(QBoxLayout* layout, int from = 0);

} // namespace PanelParts

} // namespace vistrel
