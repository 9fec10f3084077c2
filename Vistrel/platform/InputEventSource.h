#pragma once

// The desktop's input as the input monitor needs it: button presses, scrolling and key presses as they
// happen, the pointer's position on demand, and every new cursor picture. Positions are global
// screen pixels, origin at the top-left corner of the screen.

#include "Vistrel/platform/KeyNames.h"
#include "VistrelCore/inputs/MouseButton.h"

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace vistrel {

class InputEventSource {
public:
    enum class Coverage { mouseAndKeyboard, mouseOnly, unavailable };

    struct ButtonPress {
        double host = 0; // CLOCK_MONOTONIC seconds
        QPointF point;
        MouseButton button = MouseButton::left;
        int clickCount = 1;
        // The modifier keys held as the button went down, where the source can tell.
        KeyNames::Modifiers modifiers;
        // How long after the press the source could hand it on (a busy desktop); 0 where it
        // cannot tell.
        double handedAfter = 0;
    };
    // One wheel step (or a touchpad's scroll of about one step's length).
    struct ScrollStep {
        double host = 0;
        QPointF point;
        double dx = 0; // positive scrolls right
        double dy = 0; // positive scrolls down
    };
    struct KeyPress {
        double host = 0;
        std::uint32_t keysym = 0; // at shift level 0
        KeyNames::Modifiers modifiers;
    };
    struct CursorImage {
        // Premultiplied ARGB; its size is the cursor's size.
        QImage image;
        QPoint hotspot;
        // The server's id of this picture; a cursor shown again keeps it.
        std::uint32_t serial = 0;
    };

    // Called on the source's own thread, never on the main thread.
    struct Callbacks {
        std::function<void(const ButtonPress&)> buttonPressed;
        std::function<void(const KeyPress&)> keyPressed;
        std::function<void(const CursorImage&)> cursorChanged;
        std::function<void(const ScrollStep&)> scrolled;
    };

    virtual ~InputEventSource() = default;
    // Starts delivering; the answer says what could be listened to.
    virtual Coverage start(Callbacks callbacks) = 0;
    // Returns when no callback runs any more.
    virtual void stop() = 0;
    // The pointer's position now; thread-safe.
    virtual std::optional<QPointF> pointer() = 0;
    // Where a desktop hides presses from us: the sentence that says so and how to allow it,
    // shown once when a take hears no presses. Empty where there is nothing to say.
    virtual QString missingPressesNotice() const { return {}; }
};

} // namespace vistrel
