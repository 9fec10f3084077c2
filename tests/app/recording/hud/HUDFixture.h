#pragma once

// A HUD over the record panel's made-up surroundings: two displays, two windows, two
// microphones, one camera, a recorder that cannot start, settings in memory and two presets.

#include "Vistrel/platform/testing/FakePermissionProbes.h"
#include "Vistrel/recording/hud/HUDController.h"
#include "Vistrel/services/Permissions.h"
#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"

#include "tests/app/recording/panel/PanelFixture.h"

namespace vistrel::hudtest {

struct HUDFixture : paneltest::PanelFixture {
    std::shared_ptr<FakePermissionProbes> probes = std::make_shared<FakePermissionProbes>();
    Permissions permissions{probes};
    std::shared_ptr<InMemorySettingsSuite> settings = std::make_shared<InMemorySettingsSuite>();
    std::optional<qint64> freeBytes = 40'000'000'000;
    std::vector<RecordingPreset> presetList;
    std::size_t defaultIndex = 0; // the default look in presetList

    HUDFixture() {
        RecordingPreset tutorial;
        tutorial.id = QStringLiteral("builtin.tutorial");
        tutorial.name = QStringLiteral("Tutorial");
        tutorial.builtIn = true;
        RecordingPreset own;
        own.id = QStringLiteral("mine");
        own.name = QStringLiteral("Mine");
        own.useMicrophone = false;
        presetList = {tutorial, own};
        // A preset is chosen, so showing the HUD leaves the devices as each test sets them.
        recorder->presetID = tutorial.id;
        for (const PermissionKind kind : Permissions::allKinds) probes->granted[kind] = true;
        probes->passing[DesktopCheck::soundServer] = true;
        permissions.refresh();
    }

    // As on this computer: no attached devices can be recorded.
    RecordPanelModel::Services choices() {
        RecordPanelModel::Services made = services();
        made.phones = nullptr;
        return made;
    }

    HUDModel::Services modelServices() {
        return {.choices = choices(),
                .permissions = &permissions,
                .settings = settings,
                .presets = [this] { return presetList; },
                .defaultPreset = [this] { return presetList.at(defaultIndex); },
                .freeDiskSpace = [this] { return freeBytes; }};
    }
};

} // namespace vistrel::hudtest
