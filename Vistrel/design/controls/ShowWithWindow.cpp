#include "Vistrel/design/controls/ShowWithWindow.h"

#include <QWidget>

namespace vistrel {

void setShownWithWindow(QWidget& widget, bool shown) {
    const QWidget* parent = widget.parentWidget();
    if (shown && !widget.isWindow() && parent && !parent->isVisible() &&
        !widget.testAttribute(Qt::WA_WState_ExplicitShowHide))
        return;
    widget.setVisible(shown);
}

} // namespace vistrel
