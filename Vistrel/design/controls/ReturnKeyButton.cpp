#include "Vistrel/design/controls/ReturnKeyButton.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QWidget>

namespace vistrel {

ReturnKeyButton::ReturnKeyButton(QWidget* sheet, QAbstractButton* button) : QObject(sheet), button_(button) {
    sheet->installEventFilter(this);
}

bool ReturnKeyButton::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || key->modifiers() & ~Qt::KeypadModifier)
        return false;
    if (!button_ || !button_->isVisible() || !button_->isEnabled()) return false;
    button_->click();
    return true;
}

} // namespace vistrel
