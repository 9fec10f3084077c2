#include "Vistrel/studio/shortcuts/EditorKeyMonitor.h"

#include "Vistrel/editor/EditorModel.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace vistrel {

EditorKeyMonitor::EditorKeyMonitor(QWidget* view, EditorModel& model, Actions actions)
    : QObject(view), view_(view), model_(model), actions_(std::move(actions)) {
    qApp->installEventFilter(this);
}

EditorKeyMonitor::~EditorKeyMonitor() {
    if (qApp) qApp->removeEventFilter(this);
}

bool EditorKeyMonitor::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && watched->isWidgetType()) {
        switch (static_cast<QFocusEvent*>(event)->reason()) {
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::ShortcutFocusReason:
            keyboardFocus_ = static_cast<QWidget*>(watched);
            break;
        case Qt::ActiveWindowFocusReason:
        case Qt::PopupFocusReason:
        case Qt::MenuBarFocusReason:
            break; // the focus comes back to where it was
        default:
            keyboardFocus_ = nullptr;
        }
    }
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    return handle(watched, static_cast<QKeyEvent*>(event));
}

bool EditorKeyMonitor::textIsBeingTyped() const {
    const QWidget* focus = QApplication::focusWidget();
    if (!focus) return false;
    if (const auto* line = qobject_cast<const QLineEdit*>(focus)) return !line->isReadOnly();
    if (const auto* text = qobject_cast<const QTextEdit*>(focus)) return !text->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(focus)) return !plain->isReadOnly();
    if (qobject_cast<const QAbstractSpinBox*>(focus)) return true;
    if (const auto* combo = qobject_cast<const QComboBox*>(focus)) return combo->isEditable();
    // Any other widget that takes typed text (custom editors enable input methods).
    return focus->testAttribute(Qt::WA_InputMethodEnabled);
}

bool EditorKeyMonitor::buttonReachedByKeyboard() const {
    // A button the user only clicked leaves Space to the player.
    const QWidget* focus = QApplication::focusWidget();
    return focus && focus == keyboardFocus_ && qobject_cast<const QAbstractButton*>(focus);
}

void EditorKeyMonitor::seekBy(double seconds) {
    // The model ignores non-finite times and clamps to the video, so no bounds are needed here.
    model_.playback().seek(model_.playback().playhead() + seconds);
}

bool EditorKeyMonitor::handle(QObject* receiver, QKeyEvent* event) {
    if (!view_ || !view_->window()) return false;
    const auto* target = qobject_cast<QWidget*>(receiver);
    if (!target || target->window() != view_->window()) return false;
    if (QApplication::activeModalWidget() || (actions_.sheetShowing && actions_.sheetShowing()))
        return false;
    if (textIsBeingTyped()) return false;
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const bool shift = event->modifiers() & Qt::ShiftModifier;

    const int key = event->key();
    if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down) {
        const int step = shift ? 10 : 1;
        const int dx = key == Qt::Key_Left ? -step : key == Qt::Key_Right ? step : 0;
        const int dy = key == Qt::Key_Up ? -step : key == Qt::Key_Down ? step : 0;
        if (model_.overlays().nudgeOverlay(dx, dy)) return true;
    }
    switch (key) {
    case Qt::Key_Space:
        if (buttonReachedByKeyboard()) return false; // the button's own key
        model_.playback().togglePlayback();
        return true;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        model_.edits().deleteSelection();
        return true;
    case Qt::Key_Left:
        seekBy(shift ? -kJumpStep : -kFrameStep);
        return true;
    case Qt::Key_Right:
        seekBy(shift ? kJumpStep : kFrameStep);
        return true;
    default:
        break;
    }
    const QString letter = event->text().toLower();
    if (letter == QLatin1String("z") && actions_.addZoom) {
        actions_.addZoom(model_.playback().playhead());
        return true;
    }
    if (letter == QLatin1String("j")) {
        seekBy(-kJumpStep);
        return true;
    }
    if (letter == QLatin1String("k")) {
        model_.playback().pause();
        return true;
    }
    if (letter == QLatin1String("l")) {
        seekBy(kJumpStep);
        return true;
    }
    if (letter == QLatin1String("s") && actions_.saveFrame) {
        actions_.saveFrame();
        return true;
    }
    if (letter == QLatin1String("b")) {
        model_.timeline().split();
        return true;
    }
    return false;
}

} // namespace vistrel
