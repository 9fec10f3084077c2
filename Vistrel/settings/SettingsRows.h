#pragma once

// Rows the settings panes share.

#include "Vistrel/design/controls/VLabel.h"

class QWidget;

namespace vistrel {

class VButton;
class VToggle;

namespace SettingsRows {

// The theme's label face at `size` points.
VLabel::FontRule labelFont(double size, QFont::Weight weight = QFont::Normal);

// The panes' small plain button, named `identifier` for tests and assistive technologies.
VButton* smallButton(const QString& text, const QString& identifier, QWidget* parent);

// How a subtitle longer than its row shows.
enum class Subtitle { elided, wrapped };

// A switch row: the title (and the subtitle under it, when there is one) beside the switch.
QWidget* switchRow(VToggle* toggle, const QString& title, const QString& subtitle, QWidget* parent,
                   Subtitle overflow = Subtitle::elided);

} // namespace SettingsRows

} // namespace vistrel
