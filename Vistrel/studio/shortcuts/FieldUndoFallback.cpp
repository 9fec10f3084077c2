#include "Vistrel/studio/shortcuts/FieldUndoFallback.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace vistrel {

void FieldUndoFallback::install(QLineEdit* field) {
    field->installEventFilter(new FieldUndoFallback(field));
}

FieldUndoFallback::FieldUndoFallback(QLineEdit* field) : QObject(field), field_(field) {}

bool FieldUndoFallback::eventFilter(QObject* watched, QEvent* event) {
    if (watched != field_ || event->type() != QEvent::ShortcutOverride) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const bool undo = key->matches(QKeySequence::Undo);
    const bool redo = key->matches(QKeySequence::Redo);
    if ((undo && !field_->isUndoAvailable()) || (redo && !field_->isRedoAvailable())) {
        // Consumed without being accepted: the field does not claim the key, so the window's
        // shortcut takes it.
        event->ignore();
        return true;
    }
    return false;
}

} // namespace vistrel
