#include "Vistrel/studio/shortcuts/ProjectUndoKeys.h"

#include "Vistrel/editor/document/EditorDocument.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTextEdit>

namespace vistrel {

namespace {

const QKeySequence kUndo(Qt::CTRL | Qt::Key_Z);
const QKeySequence kRedo(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);

bool isUndoOrRedo(const QKeyEvent& key) {
    const QKeySequence pressed(key.keyCombination());
    return pressed == kUndo || pressed == kRedo || key.matches(QKeySequence::Undo) || key.matches(QKeySequence::Redo);
}

} // namespace

ProjectUndoKeys::ProjectUndoKeys(QWidget* window) : QObject(window) {}

void ProjectUndoKeys::install(QWidget* window, EditorDocument& document) {
    auto* keys = new ProjectUndoKeys(window);
    const auto add = [window](const QKeySequence& sequence, std::function<void()> action) {
        auto* shortcut = new QShortcut(sequence, window);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, window, std::move(action));
    };
    add(kUndo, [&document] { document.undo(); });
    add(kRedo, [&document] { document.redo(); });
    for (QLineEdit* field : window->findChildren<QLineEdit*>())
        field->installEventFilter(keys);
    for (QPlainTextEdit* field : window->findChildren<QPlainTextEdit*>()) {
        field->setUndoRedoEnabled(false);
        field->installEventFilter(keys);
    }
    for (QTextEdit* field : window->findChildren<QTextEdit*>()) {
        field->setUndoRedoEnabled(false);
        field->installEventFilter(keys);
    }
}

bool ProjectUndoKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride || !isUndoOrRedo(*static_cast<QKeyEvent*>(event)))
        return QObject::eventFilter(watched, event);
    // Left unaccepted, the key is no field's: the window's shortcut takes it.
    event->ignore();
    return true;
}

} // namespace vistrel
