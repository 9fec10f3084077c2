#pragma once

// Keeps a window maximised (or full screen) when the application hides and shows it again. The
// window manager forgets a withdrawn window's state, so a window hidden while maximised would come
// back at its normal size: the state the window had when it was hidden is set again as it shows.
// restoreFromMinimized() brings a minimised window back in the state it had before, where
// QWidget::showNormal() would drop a maximised state.

#include <QObject>

class QWidget;

namespace vistrel {

class WindowStateMemory final : public QObject {
    Q_OBJECT
public:
    // Follows `window` (a top-level window) for as long as it lives.
    static void attach(QWidget* window);
    // Shows `window` and takes it out of minimised, keeping its maximised or full-screen state.
    static void restoreFromMinimized(QWidget* window);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit WindowStateMemory(QWidget* window);

    // The maximised or full-screen state the window had when the application hid it, and when it
    // was last minimised (the window manager may drop it from a minimised window's state).
    Qt::WindowStates hiddenFrom_ = Qt::WindowNoState;
    Qt::WindowStates minimizedFrom_ = Qt::WindowNoState;
};

} // namespace vistrel
