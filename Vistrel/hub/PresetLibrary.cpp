#include "Vistrel/hub/PresetLibrary.h"

#include "Vistrel/brands/CatalogNames.h"

#include "VistrelCore/support/UserFacingError.h"

#include <QFileInfo>

#include <algorithm>

namespace vistrel {

PresetLibrary::PresetLibrary(QObject* parent) : QObject(parent) { reload(); }

PresetLibrary::PresetLibrary(PresetStore store, QObject* parent) : QObject(parent), store_(std::move(store)) {
    reload();
}

bool PresetLibrary::save(const RecordingPreset& preset) {
    try {
        store_.save(preset);
    } catch (const std::exception& error) {
        setError(describe(error));
        return false;
    }
    reload();
    return true;
}

void PresetLibrary::reload() {
    presets_ = store_.allPresets();
    defaultID_ = store_.defaultPresetID();
    loadProblem_ = store_.loadProblem();
    emit changed();
}

std::vector<RecordingPreset> PresetLibrary::builtInPresets() const {
    std::vector<RecordingPreset> found;
    std::copy_if(presets_.begin(), presets_.end(), std::back_inserter(found),
                 [](const RecordingPreset& preset) { return preset.builtIn; });
    return found;
}

std::vector<RecordingPreset> PresetLibrary::customPresets() const {
    std::vector<RecordingPreset> found;
    std::copy_if(presets_.begin(), presets_.end(), std::back_inserter(found),
                 [](const RecordingPreset& preset) { return !preset.builtIn; });
    return found;
}

std::optional<RecordingPreset> PresetLibrary::preset(const QString& id) const {
    const auto found = std::find_if(presets_.begin(), presets_.end(),
                                    [&](const RecordingPreset& preset) { return preset.id == id; });
    return found == presets_.end() ? std::nullopt : std::optional(*found);
}

RecordingPreset PresetLibrary::defaultPreset() const {
    if (const std::optional<RecordingPreset> chosen = preset(defaultID_)) return *chosen;
    return presets_.empty() ? store_.defaultPreset() : presets_.front();
}

void PresetLibrary::setError(const std::optional<QString>& error) {
    if (error_ == error) return;
    error_ = error;
    emit changed();
}

bool PresetLibrary::makeDefault(const QString& id) {
    try {
        store_.setDefaultPresetID(id);
    } catch (const std::exception& error) {
        setError(describe(error));
        return false;
    }
    reload();
    return true;
}

std::optional<RecordingPreset> PresetLibrary::duplicate(const RecordingPreset& preset) {
    try {
        RecordingPreset copy = store_.duplicate(preset);
        reload();
        return copy;
    } catch (const std::exception& error) {
        setError(describe(error));
        return std::nullopt;
    }
}

bool PresetLibrary::remove(const QString& id) {
    try {
        store_.remove(id);
    } catch (const std::exception& error) {
        setError(describe(error));
        return false;
    }
    reload();
    return true;
}

bool PresetLibrary::rename(const QString& id, const QString& name) {
    std::optional<RecordingPreset> renamed = preset(id);
    if (!renamed || renamed->builtIn || name.trimmed().isEmpty()) return false;
    renamed->name = name;
    try {
        store_.save(*renamed);
    } catch (const std::exception& error) {
        setError(describe(error));
        return false;
    }
    reload();
    return true;
}

bool PresetLibrary::exportTo(const RecordingPreset& preset, const QString& path) {
    try {
        PresetStore::exportPreset(preset, path);
        return true;
    } catch (const std::exception& error) {
        setError(tr("Couldn't export “%1”: %2").arg(CatalogNames::localizedName(preset), describe(error)));
        return false;
    }
}

std::optional<RecordingPreset> PresetLibrary::importFiles(const QStringList& paths) {
    std::optional<RecordingPreset> last;
    QStringList failures;
    for (const QString& path : paths) {
        try {
            last = store_.importPreset(path);
        } catch (const std::exception& error) {
            failures << tr("Couldn't import %1: %2").arg(QFileInfo(path).fileName(), describe(error));
        }
    }
    if (!paths.isEmpty()) {
        error_ = failures.isEmpty() ? std::nullopt : std::optional(failures.join(u'\n'));
        reload();
    }
    return last;
}

} // namespace vistrel
