#pragma once

// Our sheets and tours over our own always-on-top windows (pins, the notes panel, the recording
// pill): while one of those shows, a sheet about to show joins their stacking layer, where the
// window manager keeps the window raised last, the sheet, in front. Main thread only.

class QWidget;

namespace vistrel::AboveOwnPanels {

// Call before showing `sheet`; it changes nothing while none of our windows stays on top.
void join(QWidget& sheet);

} // namespace vistrel::AboveOwnPanels
