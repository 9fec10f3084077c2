#include "Vistrel/recording/hud/HUDMenus.h"

#include "Vistrel/brands/CatalogNames.h"

#include "Vistrel/recording/hud/BootChirp.h"
#include "Vistrel/recording/hud/HUDModel.h"
#include "Vistrel/recording/hud/VoiceCommands.h"
#include "Vistrel/services/Permissions.h"

#include <QCoreApplication>
#include <QPointer>

namespace vistrel::HUDMenus {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("vistrel::HUDMenus", text);
}

bool granted(const HUDModel& model, PermissionKind kind) {
    return !model.permissions() || model.permissions()->isGranted(kind);
}

} // namespace

std::vector<HUDMenuEntry> camera(HUDModel& model, const std::function<void()>& allowAccess) {
    QPointer<HUDModel> self(&model);
    const std::optional<QString>& chosen = model.recorder().options.cameraID;
    std::vector<HUDMenuEntry> entries{HUDMenuEntry::header(tr("Camera"))};
    entries.push_back({.title = tr("Camera off"), .checked = !chosen, .handler = [self] {
                           if (self) self->chooseCamera(std::nullopt);
                       }});
    for (const CaptureDeviceInfo& camera : model.choices().cameras())
        entries.push_back({.title = camera.name, .checked = chosen == camera.id, .handler = [self, id = camera.id] {
                               if (self) self->chooseCamera(id);
                           }});
    if (allowAccess && !granted(model, PermissionKind::camera)) {
        entries.push_back(HUDMenuEntry::separator());
        entries.push_back({.title = tr("Allow camera access…"), .handler = allowAccess});
    }
    return entries;
}

std::vector<HUDMenuEntry> microphone(HUDModel& model, const std::function<void()>& allowAccess) {
    QPointer<HUDModel> self(&model);
    const std::optional<QString>& chosen = model.recorder().options.microphoneID;
    std::vector<HUDMenuEntry> entries{HUDMenuEntry::header(tr("Microphone"))};
    for (const CaptureDeviceInfo& mic : model.choices().microphones())
        entries.push_back({.title = mic.name, .checked = chosen == mic.id, .handler = [self, id = mic.id] {
                               if (self) self->chooseMicrophone(id);
                           }});
    entries.push_back(HUDMenuEntry::separator());
    entries.push_back({.title = chosen ? tr("Mute (record without narration)") : tr("Unmute"),
                       .handler = [self] {
                           if (self) self->toggleMute();
                       }});
    if (allowAccess && !granted(model, PermissionKind::microphone))
        entries.push_back({.title = tr("Allow microphone access…"), .handler = allowAccess});
    return entries;
}

std::vector<HUDMenuEntry> presetItems(HUDModel& model, const std::function<void()>& openSettings) {
    QPointer<HUDModel> self(&model);
    const QString current = model.currentPreset().id;
    const QString fallback = model.defaultPresetID();
    std::vector<RecordingPreset> all = model.presets();
    const auto item = [&](const RecordingPreset& preset) {
        const QString title = preset.id == fallback
                                  ? tr("%1 — default").arg(CatalogNames::localizedName(preset))
                                  : CatalogNames::localizedName(preset);
        return HUDMenuEntry{.title = title, .checked = preset.id == current,
                            .handler = [self, preset] {
                                if (self) self->applyPreset(preset);
                            }};
    };
    std::vector<HUDMenuEntry> entries{HUDMenuEntry::header(tr("Built-in"))};
    for (const RecordingPreset& preset : all)
        if (preset.builtIn) entries.push_back(item(preset));
    const bool anyOwn = std::any_of(all.begin(), all.end(), [](const auto& p) { return !p.builtIn; });
    if (anyOwn) {
        entries.push_back(HUDMenuEntry::header(tr("Your presets")));
        for (const RecordingPreset& preset : all)
            if (!preset.builtIn) entries.push_back(item(preset));
    }
    if (openSettings) {
        entries.push_back(HUDMenuEntry::separator());
        entries.push_back({.title = tr("Manage presets…"), .handler = openSettings});
    }
    return entries;
}

std::vector<HUDMenuEntry> presets(HUDModel& model, const std::function<void()>& openSettings) {
    std::vector<HUDMenuEntry> entries{HUDMenuEntry::header(tr("Look for next recording"))};
    for (HUDMenuEntry& entry : presetItems(model, openSettings)) entries.push_back(std::move(entry));
    return entries;
}

std::vector<HUDMenuEntry> main(HUDModel& model, const MainActions& actions) {
    std::vector<HUDMenuEntry> entries{HUDMenuEntry::header(tr("Look for next recording"))};
    entries.push_back({.title = model.presetName(), .submenu = presetItems(model, actions.openSettings)});
    entries.push_back(HUDMenuEntry::header(tr("Capture")));
    QPointer<HUDModel> self(&model);
    entries.push_back({.title = tr("Use my last camera at launch"),
                       .checked = model.restoresCamera(),
                       .handler = [self] { if (self) self->toggleRestoresCamera(); }});
    entries.push_back(HUDMenuEntry::info(tr("Shortcuts shown on screen")));
    entries.push_back(HUDMenuEntry::info(tr("Typing is detected, never the keys you press")));
    if (actions.recordGIF) entries.push_back({.title = tr("Record a GIF of an area…"), .handler = actions.recordGIF});
    if (actions.moreOptions)
        entries.push_back({.title = tr("Frame rate, countdown, take limit…"), .handler = actions.moreOptions});
    if (VoiceCommands* voice = actions.voice) {
        QPointer<VoiceCommands> self(voice);
        entries.push_back({.title = tr("Nilo voice commands (beta)"),
                           .checked = voice->enabled(),
                           .handler = [self] { if (self) self->setEnabled(!self->enabled()); }});
    }
    if (BootChirp* chirp = actions.chirp)
        entries.push_back({.title = tr("Boot sound"),
                           .checked = chirp->enabled(),
                           .handler = [chirp] { chirp->setEnabled(!chirp->enabled()); }});
    if (actions.voice && actions.voice->problem()) entries.push_back(HUDMenuEntry::info(*actions.voice->problem()));
    entries.push_back(HUDMenuEntry::header(tr("App")));
    entries.push_back(HUDMenuEntry::info(tr("Updates come from the package manager")));
    if (actions.reportIssue) entries.push_back({.title = tr("Report an Issue…"), .handler = actions.reportIssue});
    if (actions.openSettings) entries.push_back({.title = tr("Settings…"), .handler = actions.openSettings});
    return entries;
}

} // namespace vistrel::HUDMenus
