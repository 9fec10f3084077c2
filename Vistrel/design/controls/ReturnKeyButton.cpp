#include "Vistrel/design/controls/ReturnKeyButton.h"

#include "Vistrel/design/controls/KeyboardActivation.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace vistrel {

ReturnKeyButton::ReturnKeyButton(QWidget* sheet, QAbstractButton* button) : QObject(sheet), button_(button) {
    // It tells the buttons the keyboard focused from those a click focused.
    KeyboardActivation::install(*QCoreApplication::instance());
    sheet->installEventFilter(this);
}

bool ReturnKeyButton::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || key->modifiers() & ~Qt::KeypadModifier)
        return false;
    if (KeyboardActivation::activate(*key, static_cast<QWidget*>(watched)->focusWidget())) return true;
    if (!button_ || !button_->isVisible() || !button_->isEnabled()) return false;
    button_->click();
    return true;
}

} // namespace vistrel
