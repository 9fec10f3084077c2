#include "HubHomeFixture.h"

namespace vistrel {

HubHomeFixture::HubHomeFixture() {
    recorder->presetID = QStringLiteral("builtin.youtube-tutorial");
}

void HubHomeFixture::make(bool attach) {
    HubView::Options options;
    options.dialogs.reveal = [this](const QString& path) { openedFiles << path; };
    options.dialogs.openFolder = [this](const QString& path) { openedFiles << path; };
    options.dialogs.openFile = [this](const QString& path) { openedFiles << path; };
    options.dialogs.presetsToImport = [this](QWidget*) { return presetFilesToImport; };
    options.dialogs.presetDestination = [](QWidget*, const QString&) { return std::optional<QString>(); };
    options.shortcuts.hud = QStringLiteral("Ctrl+Alt+H");
    options.shortcuts.record = QStringLiteral("Ctrl+Alt+R");
    options.restMs = restMs;
    window = std::make_unique<HubWindow>(*state, std::move(options));
    if (attach)
        window->view().hub().attachRecorder(
            {.recorder = *recorder, .grabber = grabber, .devices = devices, .phones = &phones, .settings = settings,
             .isGranted = [](PermissionKind) { return true; },
             .recordGIF = [this] { ++gifsStarted; },
             .takeShot = [this](ShotCaptureMode mode) { shotsTaken.push_back(mode); },
             .captureText = [this] { ++textCaptures; },
             .shortcutLabel = [](HotKeys::Action action) {
                 return action == HotKeys::Action::shotArea ? QStringLiteral("Ctrl+Shift+4") : QStringLiteral("—");
             }},
            {.preset =
                 [](const QString& id) {
                     const PresetStore presets;
                     return presets.preset(id).value_or(presets.defaultPreset());
                 },
             .openScript = [](const QString&) { return false; },
             .openHUD = [this] { ++hudOpened; },
             .beep = [] {}});
    window->view().setScriptRunner([this](const RecordingScript& script) { scriptsRun.push_back(script); });
    window->setAttribute(Qt::WA_DontShowOnScreen);
    window->resize(HubWindow::kDefaultSize);
}

void HubHomeFixture::open(bool attach) {
    make(attach);
    window->show();
    // Listing a large library takes long under the checked build.
    EXPECT_TRUE(waitUntil([&] { return hub().library().loaded(); }, 60000));
}

} // namespace vistrel
