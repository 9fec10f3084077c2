#pragma once

// The editor's single-key shortcuts: Space plays and pauses, Delete and Backspace delete the
// selection, the arrow keys step a frame (5 s with Shift) or nudge the selected overlay (10× with
// Shift), J and L jump 5 s, K pauses, B splits, Z adds a zoom and S saves the frame as a shot.
//
// An application-wide event filter that acts only on key presses for its own window, and stands
// aside while a sheet or a modal dialog is up, while a text field has the focus, and for any key
// held with Ctrl, Alt or Meta; Space stays with a button the user moved to with the keyboard.
// Everything it does runs at once on the main thread.

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

class QKeyEvent;

namespace vistrel {

class EditorModel;

class EditorKeyMonitor : public QObject {
    Q_OBJECT
public:
    // What the window supplies beyond the model. A key whose action is not supplied passes on.
    struct Actions {
        std::function<void(double outputSeconds)> addZoom;
        std::function<void()> saveFrame;
        // Whether the window shows a sheet now.
        std::function<bool()> sheetShowing;
    };

    static constexpr double kFrameStep = 1.0 / 30;
    static constexpr double kJumpStep = 5;

    // Watches key presses for `view`'s window for as long as `view` lives (it owns the monitor).
    EditorKeyMonitor(QWidget* view, EditorModel& model, Actions actions = {});
    ~EditorKeyMonitor() override;

    // Whether the key press sent to `receiver` was taken.
    bool handle(QObject* receiver, QKeyEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool textIsBeingTyped() const;
    bool buttonReachedByKeyboard() const;
    void seekBy(double seconds);

    QPointer<QWidget> view_;
    // The widget that last took the focus by Tab, Backtab or a shortcut, until another takes it.
    QPointer<QWidget> keyboardFocus_;
    EditorModel& model_;
    Actions actions_;
};

} // namespace vistrel
