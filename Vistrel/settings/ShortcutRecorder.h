#pragma once

// The button in a shortcut row that shows an action's hot key and records a new one: clicked, it
// reads "Type shortcut…" and takes every key press of the application until a chord with Ctrl,
// Alt or Super is pressed (stored at once and grabbed system-wide), Escape (nothing changes) or
// Backspace/Delete (the hot key is cleared). A chord without one of those modifiers beeps and
// keeps recording. Hiding the button stops recording.

#include "Vistrel/services/HotKeys.h"

#include <QPushButton>

#include <functional>

class QKeyEvent;

namespace vistrel {

class ShortcutRecorder : public QPushButton {
    Q_OBJECT
public:
    ShortcutRecorder(HotKeys& hotKeys, HotKeys::Action action, QWidget* parent = nullptr);

    bool isRecording() const { return recording_; }
    void startRecording();
    void stopRecording();
    // What a key press does while recording; true when it ended the recording.
    bool handleKeyPress(const QKeyEvent& event);
    // The beep for a chord without Ctrl, Alt or Super; the system beep unless replaced.
    void setBeep(std::function<void()> beep) { beep_ = std::move(beep); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void refresh();

    HotKeys& hotKeys_;
    HotKeys::Action action_;
    bool recording_ = false;
    std::function<void()> beep_;
};

} // namespace vistrel
