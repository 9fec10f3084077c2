#pragma once

// Ctrl+Z and Shift+Ctrl+Z undo and redo the project in a window of its own over the Studio (a
// sheet), also while one of its text fields has the focus. Those fields write each keystroke to
// the project as it is typed, so the project's history is theirs as well; a field's own history
// would undo text the project no longer holds, and the Studio's keys do not reach another window.

#include <QObject>

class QWidget;

namespace vistrel {

class EditorDocument;

class ProjectUndoKeys final : public QObject {
    Q_OBJECT
public:
    // Adds the keys to `window` and hands them the text fields it holds now.
    static void install(QWidget* window, EditorDocument& document);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ProjectUndoKeys(QWidget* window);
};

} // namespace vistrel
