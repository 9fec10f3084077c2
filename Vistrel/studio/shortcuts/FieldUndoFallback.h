#pragma once

// Lets Ctrl+Z and Ctrl+Shift+Z reach the window's project undo and redo from a single-line field
// that has nothing of its own to undo or redo. A focused QLineEdit claims those keys whether or
// not it can use them, so without this the keys do nothing at all while, say, the ask box has
// the focus; with text typed, the field's own undo still comes first.

#include <QObject>

class QLineEdit;

namespace vistrel {

class FieldUndoFallback final : public QObject {
    Q_OBJECT
public:
    // Watches the field for as long as it lives (the field owns the watcher).
    static void install(QLineEdit* field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FieldUndoFallback(QLineEdit* field);

    QLineEdit* field_;
};

} // namespace vistrel
