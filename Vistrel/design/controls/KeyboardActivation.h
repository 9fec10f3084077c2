#pragma once

#include <QObject>

class QCoreApplication;
class QKeyEvent;
class QWidget;

namespace vistrel {

// Return and Enter press the focused button as Space does: kit buttons, cards, rows and Qt's own
// buttons alike (Qt's buttons answer only Space, push buttons in dialogs aside). Buttons that
// toggle (switches, chips, check boxes) keep to Space, so Return there stays the window's default
// action, as on every desktop. Installed once
// on the application, it takes the key before the button's window sees it, so a window's
// default button never answers a key meant for the button that has the focus.
class KeyboardActivation final : public QObject {
    Q_OBJECT
public:
    // Idempotent.
    static void install(QCoreApplication& app);

    // Presses `target` when `key` is a plain Return or Enter and `target` is an enabled button
    // that took the focus from the keyboard or the program (not from a click); true when it did.
    static bool activate(const QKeyEvent& key, QWidget* target);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};

} // namespace vistrel
