#pragma once

class QWidget;

namespace vistrel {

// Shows or hides a child widget. A child shown while its window is not on the screen yet is
// polished and laid out at once, at whatever size it has then, and laid out again when the window
// shows at its real size: one never hidden is left to show with its window instead. Hiding, and
// showing again what was hidden, are as QWidget::setVisible.
void setShownWithWindow(QWidget& widget, bool shown);

} // namespace vistrel
