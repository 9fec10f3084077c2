#pragma once

#include "Vistrel/recording/hud/HUDMenu.h"
#include "Vistrel/studio/sheets/FrameShotRoutes.h"

#include <QCoreApplication>

#include <functional>
#include <vector>

namespace vistrel {

// The "From video" shot mode: a menu at the pointer of the newest recordings; choosing one opens
// it in the Studio, which says how to keep a frame. Without recordings the Hub says to record one.
class FromVideoMenu {
    Q_DECLARE_TR_FUNCTIONS(FromVideoMenu)
public:
    struct Hooks {
        // Opens a project package in the Studio, in front.
        std::function<void(const QString& packagePath)> openRecording;
        // Shows a notice in the Hub, brought to the front.
        std::function<void(const QString& text)> tellInHub;
    };

    // The menu's entries: a header, one entry per recording (choosing it marks the recording and
    // opens it), and how to go on.
    static std::vector<HUDMenuEntry> entries(const std::vector<FrameShotRoutes::Recording>& recordings,
                                             const Hooks& hooks);
    // Lists the recordings of `projectsRoot` and pops the menu up at the pointer.
    static void popUp(const QString& projectsRoot, Hooks hooks);
};

} // namespace vistrel
