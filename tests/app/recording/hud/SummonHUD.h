#pragma once

// Brings the application's HUD up on a rig with its show-HUD hot key, as a user does. The hot
// keys are grabbed once the launch's repair of interrupted takes is done, so the keys are
// pressed until the console shows; then the dial settles.

#include "tests/support/DesktopRig.h"
#include "tests/support/SyntheticInput.h"
#include "tests/support/X11Windows.h"

#include <QThread>

#include <optional>

namespace vistrel::hudtest {

inline std::optional<X11Windows::Window> summonHUD(const DesktopRig& rig) {
    constexpr std::uint32_t kControl = 0xffe3, kAlt = 0xffe9, kSuper = 0xffeb, kH = 0x68;
    const X11Windows screen(rig.display());
    SyntheticInput input(rig.display());
    std::optional<X11Windows::Window> hud;
    for (int attempt = 0; attempt < 20 && !hud; ++attempt) {
        input.keys({kControl, kAlt, kSuper, kH});
        hud = screen.waitFor(QStringLiteral("Vistrel HUD"), 500);
    }
    if (hud) QThread::msleep(600);
    return hud;
}

} // namespace vistrel::hudtest
