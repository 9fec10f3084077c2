#include "VistrelCore/shots/ShotPresetLooks.h"

#include <QHash>

#include <memory>
#include <mutex>

namespace vistrel::ShotPresetLooks {

namespace {

struct Installed {
    std::mutex lock;
    std::shared_ptr<const Shot::LookLookup> lookup;
};

Installed& installedLookup() {
    static Installed installed;
    return installed;
}

} // namespace

ShotLook look(const RecordingPreset& preset) {
    // A preset keeps no folder of its own: a background picture it names relatively is not drawn.
    return ShotLook::fromVideoLook(preset.look, std::nullopt, ShotSize::automatic);
}

Shot::LookLookup over(const std::vector<RecordingPreset>& presets) {
    auto looks = std::make_shared<QHash<QString, ShotLook>>();
    // The first preset of an id wins, as PresetStore::preset finds it.
    for (const RecordingPreset& preset : presets)
        if (!looks->contains(preset.id)) looks->insert(preset.id, look(preset));
    return [looks](const QString& id) -> std::optional<ShotLook> {
        const auto found = looks->constFind(id);
        if (found == looks->constEnd()) return std::nullopt;
        return *found;
    };
}

void install(Shot::LookLookup lookup) {
    Installed& installed = installedLookup();
    const std::lock_guard guard(installed.lock);
    installed.lookup = lookup ? std::make_shared<const Shot::LookLookup>(std::move(lookup)) : nullptr;
}

Shot::LookLookup installed() {
    return [](const QString& id) -> std::optional<ShotLook> {
        std::shared_ptr<const Shot::LookLookup> lookup;
        {
            Installed& installed = installedLookup();
            const std::lock_guard guard(installed.lock);
            lookup = installed.lookup;
        }
        return lookup ? (*lookup)(id) : std::nullopt;
    };
}

} // namespace vistrel::ShotPresetLooks
