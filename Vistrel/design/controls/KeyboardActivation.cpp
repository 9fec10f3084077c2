#include "Vistrel/design/controls/KeyboardActivation.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>

namespace {
// Set on a button as it takes the focus: whether the focus came from the keyboard (or the
// program), not from a click.
const char* const kKeyboardFocus = "vistrel.keyboardFocus";
} // namespace

namespace vistrel {

void KeyboardActivation::install(QCoreApplication& app) {
    const QString name = QStringLiteral("vistrel.keyboardActivation");
    if (app.findChild<KeyboardActivation*>(name, Qt::FindDirectChildrenOnly)) return;
    auto* filter = new KeyboardActivation(&app);
    filter->setObjectName(name);
    app.installEventFilter(filter);
}

bool KeyboardActivation::activate(const QKeyEvent& key, QWidget* target) {
    if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter) return false;
    if (key.modifiers() & ~Qt::KeypadModifier) return false;
    auto* button = qobject_cast<QAbstractButton*>(target);
    // Toggles, chips and check boxes change with Space; Return on them is the window's default.
    if (button && button->isCheckable()) return false;
    if (!button || button->window()->focusWidget() != button || !button->isEnabled() || !button->isVisible())
        return false;
    // A button the pointer clicked keeps the focus without claiming Return.
    if (!button->property(kKeyboardFocus).toBool()) return false;
    // A held key presses once.
    if (!key.isAutoRepeat()) button->click();
    return true;
}

bool KeyboardActivation::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && qobject_cast<QAbstractButton*>(watched))
        watched->setProperty(kKeyboardFocus, static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason);
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    return activate(*static_cast<QKeyEvent*>(event), static_cast<QWidget*>(watched));
}

} // namespace vistrel
