#pragma once

// The user's choices for taking shots, stored under "shots.*" in the application's settings:
// photo mode in the HUD, the next shot's target, the self-timer, the pointer, the frozen screen
// for areas, the desktop icons, the look new shots get, and what follows a shot (clipboard,
// capsule, sound), and the format of copies saved from the library. A stored value of the wrong
// kind reads as its default. Under the user-interface tests nothing is read or written and the
// target starts as display.

#include "VistrelCore/shots/ShotCaptureMode.h"

#include <QString>

#include <memory>
#include <optional>

namespace vistrel {

class SettingsSuite;

struct ShotSettings {
    enum class Delay { off = 0, three = 3, five = 5, ten = 10 };
    // The picture format of copies saved from the library or dragged out of it.
    enum class Format { png, jpeg };

    bool photoMode = false;
    ShotCaptureMode mode = ShotCaptureMode::area;
    Delay timer = Delay::off;
    bool showsCursor = false;
    bool freeze = false;
    bool showsDesktopIcons = false;
    std::optional<QString> lookID;
    bool copyToClipboard = true;
    bool showsCapsule = true;
    bool shutterSound = true;
    Format format = Format::png;

    static inline const QString photoModeKey = QStringLiteral("shots.photoMode");
    static inline const QString modeKey = QStringLiteral("shots.mode");
    static inline const QString timerKey = QStringLiteral("shots.timer");
    static inline const QString cursorKey = QStringLiteral("shots.cursor");
    static inline const QString freezeKey = QStringLiteral("shots.freeze");
    static inline const QString desktopIconsKey = QStringLiteral("shots.desktopIcons");
    static inline const QString lookIDKey = QStringLiteral("shots.lookID");
    static inline const QString copyKey = QStringLiteral("shots.copy");
    static inline const QString capsuleKey = QStringLiteral("shots.capsule");
    static inline const QString soundKey = QStringLiteral("shots.sound");
    static inline const QString formatKey = QStringLiteral("shots.format");

    // What `suite` holds (none: the defaults).
    static ShotSettings read(const SettingsSuite* suite);
    // Writes every key; a look of none removes its key.
    void write(SettingsSuite& suite) const;

    // The application's settings (or `suite`), or the fixed defaults under the user-interface tests.
    static ShotSettings stored();
    static ShotSettings stored(const SettingsSuite* suite);
    // Writes to the application's settings (or `suite`), except under the user-interface tests.
    void store() const;
    void store(SettingsSuite* suite) const;

    // The timer's next step: off, 3 s, 5 s, 10 s, then off again.
    static Delay next(Delay delay);
    // "Off", "3 s", "5 s", "10 s".
    static QString title(Delay delay);

    bool operator==(const ShotSettings&) const = default;
};

} // namespace vistrel
