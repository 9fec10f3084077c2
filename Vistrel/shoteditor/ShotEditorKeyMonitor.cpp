#include "Vistrel/shoteditor/ShotEditorKeyMonitor.h"

#include "Vistrel/shoteditor/ShotEditorModel.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace vistrel {

namespace {
bool editsText(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QTextEdit*>(widget) ||
           qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget);
}
} // namespace

ShotEditorKeyMonitor::ShotEditorKeyMonitor(QWidget* window, ShotEditorModel& model, QObject* parent)
    : QObject(parent), window_(window), model_(model) {
    qApp->installEventFilter(this);
}

ShotEditorKeyMonitor::~ShotEditorKeyMonitor() { qApp->removeEventFilter(this); }

bool ShotEditorKeyMonitor::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !window_) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // Only the window's own keys, and none while a dialog of any window is open.
    if (!widget || widget->window() != window_->window() || QApplication::activeModalWidget() ||
        QApplication::activePopupWidget())
        return false;
    const auto* press = static_cast<QKeyEvent*>(event);
    const Key key{press->key(), press->modifiers(), press->text(),
                  editsText(QApplication::focusWidget()) ? TextEditing::yes : TextEditing::no};
    return handle(key);
}

bool ShotEditorKeyMonitor::handle(const Key& key) {
    if (key.modifiers & Qt::ControlModifier) return handleControl(key);
    return handlePlain(key);
}

bool ShotEditorKeyMonitor::handleControl(const Key& key) {
    const bool shift = key.modifiers & Qt::ShiftModifier;
    const bool editing = key.textEditing == TextEditing::yes;
    if (key.modifiers & (Qt::AltModifier | Qt::MetaModifier)) return false;
    switch (key.key) {
    case Qt::Key_E:
        if (shift) return false;
        emit exportRequested();
        return true;
    case Qt::Key_S:
        if (shift) return false;
        model_.save(ShotEditorModel::Force::no);
        return true;
    case Qt::Key_T:
        if (!shift) return false;
        model_.setTool(ShotTool::copyText);
        return true;
    default: break;
    }
    // A focused text field keeps its own undo, redo and copy.
    if (editing) return false;
    switch (key.key) {
    case Qt::Key_Z:
        shift ? model_.redo() : model_.undo();
        return true;
    case Qt::Key_Y:
        if (shift) return false;
        model_.redo();
        return true;
    case Qt::Key_D:
        if (shift) return false;
        model_.duplicateSelection();
        return true;
    case Qt::Key_C:
        if (shift) return false;
        model_.copyShot();
        return true;
    default: return false;
    }
}

bool ShotEditorKeyMonitor::handlePlain(const Key& key) {
    if (key.modifiers & (Qt::AltModifier | Qt::MetaModifier) || key.textEditing == TextEditing::yes) return false;
    const bool selected = model_.annotation(model_.selection()) != nullptr;
    const double step = key.modifiers & Qt::ShiftModifier ? 10 : 1;
    switch (key.key) {
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        if (selected) model_.deleteSelection();
        return selected;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        if (!selected) return false;
        const double dx = key.key == Qt::Key_Left ? -step : key.key == Qt::Key_Right ? step : 0;
        const double dy = key.key == Qt::Key_Up ? -step : key.key == Qt::Key_Down ? step : 0;
        model_.nudgeSelection({dx, dy});
        return true;
    }
    case Qt::Key_Escape:
        if (model_.tool() == ShotTool::crop) {
            model_.cancelCrop();
            return true;
        }
        if (model_.niloProposal()) {
            model_.cancelNiloProposal();
            return true;
        }
        if (model_.selection()) {
            model_.setSelection(std::nullopt);
            return true;
        }
        return false;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (model_.tool() != ShotTool::crop) return false;
        model_.commitCrop();
        return true;
    default: break;
    }
    if (const std::optional<ShotTool> tool = ShotTools::fromShortcutKey(key.text.toLower())) {
        model_.setTool(*tool);
        return true;
    }
    return false;
}

} // namespace vistrel
