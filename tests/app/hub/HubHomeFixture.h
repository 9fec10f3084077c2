#pragma once

// The Hub window over the fixture's folders with the made-up desktop of the record panel's
// tests attached as its recorder: two displays, two windows, two microphones and a camera.

#include "HubFixture.h"

#include "Vistrel/hub/window/HubView.h"
#include "Vistrel/shell/HubWindow.h"
#include "tests/app/recording/panel/PanelFixture.h"

#include <QStringList>

#include <memory>

namespace vistrel {

struct HubHomeFixture : HubFixture, paneltest::PanelFixture {
    HubHomeFixture();

    // Makes the window, not yet shown; `attach` gives it the recorder.
    void make(bool attach = true);
    // Makes and shows the window, and waits for the library.
    void open(bool attach = true);
    HubView& view() { return window->view(); }
    HubModel& hub() { return view().hub(); }

    std::unique_ptr<HubWindow> window;
    // Long enough by default that no other test sees the Hub rest.
    int restMs = 600000;
    int hudOpened = 0;
    int gifsStarted = 0;
    std::vector<ShotCaptureMode> shotsTaken;
    int textCaptures = 0;
    QStringList openedFiles;
    QStringList presetFilesToImport;
    std::vector<RecordingScript> scriptsRun;
};

} // namespace vistrel
