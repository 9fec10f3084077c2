#pragma once

// What the HUD's pop-up menus offer, built afresh each time one opens from the recorder's current
// options, the device lists and the presets: the camera, the microphone, the look (preset) and
// the main menu of the settings button and the comma key.

#include "Vistrel/recording/hud/HUDMenu.h"

namespace vistrel {

class HUDModel;

namespace HUDMenus {

std::vector<HUDMenuEntry> camera(HUDModel& model);
std::vector<HUDMenuEntry> microphone(HUDModel& model);
// The built-in presets, then the user's own, then "Manage presets…" (`openSettings`).
std::vector<HUDMenuEntry> presetItems(HUDModel& model, const std::function<void()>& openSettings);
// The look menu: its header, then the preset items.
std::vector<HUDMenuEntry> presets(HUDModel& model, const std::function<void()>& openSettings);
// `moreOptions` opens the record panel, which holds the options the console leaves out.
std::vector<HUDMenuEntry> main(HUDModel& model, const std::function<void()>& openSettings,
                               const std::function<void()>& moreOptions);

} // namespace HUDMenus

} // namespace vistrel
