#include "Vistrel/design/windows/AboveOwnPanels.h"

#include <QApplication>
#include <QWidget>

namespace vistrel::AboveOwnPanels {

void join(QWidget& sheet) {
    if (sheet.windowFlags() & Qt::WindowStaysOnTopHint) return;
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window != &sheet && window->isVisible() && (window->windowFlags() & Qt::WindowStaysOnTopHint)) {
            sheet.setWindowFlag(Qt::WindowStaysOnTopHint, true);
            return;
        }
}

} // namespace vistrel::AboveOwnPanels
