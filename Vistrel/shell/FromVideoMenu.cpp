#include "Vistrel/shell/FromVideoMenu.h"

namespace vistrel {

std::vector<HUDMenuEntry> FromVideoMenu::entries(const std::vector<FrameShotRoutes::Recording>& recordings,
                                                 const Hooks& hooks) {
    std::vector<HUDMenuEntry> entries{HUDMenuEntry::header(tr("Save a frame from…"))};
    for (const FrameShotRoutes::Recording& recording : recordings)
        entries.push_back({.title = recording.title, .handler = [hooks, path = recording.package.url] {
                               FrameShotRoutes::markPick(path);
                               if (hooks.openRecording) hooks.openRecording(path);
                           }});
    entries.push_back(HUDMenuEntry::info(tr("Then move to the moment and press S")));
    return entries;
}

void FromVideoMenu::popUp(const QString& projectsRoot, Hooks hooks) {
    const std::vector<FrameShotRoutes::Recording> recordings = FrameShotRoutes::recentRecordings(projectsRoot);
    if (recordings.empty()) {
        if (hooks.tellInHub) hooks.tellInHub(FrameShotRoutes::noRecordingsNotice());
        return;
    }
    HUDMenu::popUp(entries(recordings, hooks));
}

} // namespace vistrel
