#pragma once

// What the HUD's pop-up menus offer, built afresh each time one opens from the recorder's current
// options, the device lists and the presets: the camera, the microphone, the look (preset) and
// the main menu of the settings button and the comma key.

#include "Vistrel/recording/hud/HUDMenu.h"

namespace vistrel {

class HUDModel;
class VoiceCommands;
class BootChirp;

namespace HUDMenus {

// `allowAccess` is offered while the device kind cannot be used; empty: never.
std::vector<HUDMenuEntry> camera(HUDModel& model, const std::function<void()>& allowAccess = {});
std::vector<HUDMenuEntry> microphone(HUDModel& model, const std::function<void()>& allowAccess = {});
// The built-in presets, then the user's own, then "Manage presets…" (`openSettings`); the
// library's default preset says so (" — default").
std::vector<HUDMenuEntry> presetItems(HUDModel& model, const std::function<void()>& openSettings);
// The look menu: its header, then the preset items.
std::vector<HUDMenuEntry> presets(HUDModel& model, const std::function<void()>& openSettings);
struct MainActions {
    std::function<void()> openSettings;
    // The record panel, which holds the options the console leaves out.
    std::function<void()> moreOptions;
    std::function<void()> recordGIF;
    // A new issue report to the developers.
    std::function<void()> reportIssue;
    VoiceCommands* voice = nullptr;
    BootChirp* chirp = nullptr;
};
// Entries whose action is empty or missing are left out.
std::vector<HUDMenuEntry> main(HUDModel& model, const MainActions& actions);

} // namespace HUDMenus

} // namespace vistrel
