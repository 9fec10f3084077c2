#pragma once

// Synthetic pointer and keyboard input on an X display through XTest, as if a user did it.
// Each call is flushed and synchronised with the server before it returns.

#include <QPoint>
#include <QString>

#include <cstdint>
#include <initializer_list>
#include <memory>

namespace vistrel {

class SyntheticInput {
public:
    // Throws std::runtime_error when the display or XTest is missing.
    explicit SyntheticInput(const QString& display);
    ~SyntheticInput();

    void moveTo(QPoint point);
    // X buttons: 1 left, 2 middle, 3 right.
    void click(int button = 1);
    // Holds a button down, and lets it go: a drag is press, moves, release.
    void press(int button = 1);
    void release(int button = 1);
    // Presses the keys (keysyms) in order and releases them in reverse: a chord, or one key.
    void keys(std::initializer_list<std::uint32_t> keysyms);
    // Holds a key down (a modifier for a Ctrl-click), and lets it go.
    void holdKey(std::uint32_t keysym);
    void releaseKey(std::uint32_t keysym);
    // Types printable ASCII one key at a time, with Shift where the character needs it.
    void type(const QString& text);
    // Whether another client holds a passive grab of the chord (X modifier mask: Control 4,
    // Alt 8, Super 64): an application's global hot key is live once this holds.
    bool chordGrabbed(std::uint32_t keysym, std::uint16_t modifierMask);
    // The window that has the keyboard's focus: 0 for none (the server then drops key presses,
    // hot keys' too), 1 for whichever window is under the pointer.
    std::uint32_t focusWindow();

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace vistrel
