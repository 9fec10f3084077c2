#pragma once

// System-wide key grabs: a chord (a stored key position with Control, Alt, Shift and Super bits)
// that reaches us while any other application is in front. Each grab carries an id of the
// caller's choosing, reported back when the chord is pressed. Main thread only.

#include "Vistrel/platform/KeyNames.h"

#include <QObject>

#include <cstdint>
#include <optional>

namespace vistrel {

class HotKeyGrabber : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // How chords reach us on this desktop.
    enum class Reach {
        grabbed,      // we grab them ourselves and know at once whether that worked
        desktopBound, // the desktop binds them for us (the shortcuts portal): it may ask the user
                      // first or give an action other keys
        none,         // nothing reaches us: the user binds the desktop's own shortcut to our command
    };
    virtual Reach reach() const { return Reach::grabbed; }

    // What the chord of `id` does, in the user's words, for desktops that list the shortcuts
    // they bind for applications; given before the grab.
    virtual void describe(std::uint32_t id, const QString& description) { (void)id, (void)description; }
    // Grabs the chord under `id`, after releasing whatever `id` held. False when the desktop
    // refuses it: another application or another id holds the chord, the layout has no key at
    // that position, or there is no desktop to grab on.
    virtual bool grab(std::uint32_t id, std::uint32_t keyCode, KeyNames::Modifiers modifiers) = 0;
    // Releases the chord of `id`; an id without a grab is ignored.
    virtual void release(std::uint32_t id) = 0;

    // The keysym the key at that position types at shift level 0 in the current layout (what
    // KeyNames names); 0 when none.
    virtual std::uint32_t keysym(std::uint32_t keyCode) const = 0;
    // The stored position of a key press's native scan code; none for a key without one.
    virtual std::optional<std::uint32_t> keyCodeForScanCode(std::uint32_t scanCode) const = 0;

signals:
    // A grabbed chord went down: once per press (held keys repeat nothing), on the main thread.
    void pressed(std::uint32_t id);
};

} // namespace vistrel
