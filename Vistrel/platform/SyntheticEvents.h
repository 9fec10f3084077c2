#pragma once

// Synthetic pointer, keyboard and wheel input posted to the desktop as if the user made it, so it
// reaches whatever application is in front. Used by one thread at a time (the script runner's).

#include "VistrelCore/inputs/KeyChord.h"

#include <QPointF>
#include <QString>

#include <cstdint>
#include <optional>

namespace vistrel {

class SyntheticEvents {
public:
    virtual ~SyntheticEvents() = default;

    // Where the pointer is, in global screen pixels; none when it cannot be read.
    virtual std::optional<QPointF> pointerLocation() = 0;
    virtual void movePointer(QPointF point) = 0;
    virtual void pressLeftButton(QPointF point) = 0;
    virtual void releaseLeftButton(QPointF point) = 0;
    // Types one user-visible character (all of its code points), key down then key up, whatever
    // the keyboard layout holds.
    virtual void typeCharacter(const QString& character) = 0;
    // Presses the chord's key with its modifiers held and releases it; `command` is pressed as
    // Control, the primary shortcut modifier here.
    virtual void pressChord(const KeyChord& chord) = 0;
    // Turns the wheel by `lines` (positive scrolls up, towards the start).
    virtual void scroll(std::int32_t lines) = 0;
};

} // namespace vistrel
