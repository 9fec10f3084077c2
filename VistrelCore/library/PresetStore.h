#pragma once

// The recording presets: the seven built in, followed by the user's own from "presets.json" in
// the support folder. "default-preset.txt" names the default one. Every operation reads the
// files afresh; only the built-in list stays in memory.
//
// A damaged "presets.json" is never overwritten: reads fall back to the entries they could
// read, writes are refused, and the file's bytes are copied aside once per distinct content.

#include "VistrelCore/library/PresetFileError.h"
#include "VistrelCore/library/RecordingPreset.h"
#include "VistrelCore/support/StoreFile.h"
#include "VistrelCore/support/TolerantDecoding.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace vistrel {

class PresetStore {
public:
    static constexpr auto fileExtension = "vistrelpreset";
    static constexpr int formatVersion = 1;
    static inline const QString builtInDefaultID = QStringLiteral("builtin.youtube-tutorial");

    // One preset per layout template, in the templates' order; built once.
    static const std::vector<RecordingPreset>& builtInPresets();
    // Layout template id and the wallpaper id its built-in preset sits on.
    static const std::vector<std::pair<QString, QString>>& templateWallpapers();
    static std::optional<QString> templateWallpaper(const QString& templateID);

    // A store over the files in `supportFolder`.
    // The store in the application's support folder.
    PresetStore();
    explicit PresetStore(QString supportFolder);

    const QString& supportFolder() const { return folder_; }
    QString presetsPath() const;

    std::vector<RecordingPreset> customPresets() const;
    // The built-in presets followed by the custom ones.
    std::vector<RecordingPreset> allPresets() const;
    // The first preset of allPresets() with the id: a built-in one wins.
    std::optional<RecordingPreset> preset(const QString& id) const;

    // The stored default while a preset with that id exists, else builtInDefaultID.
    QString defaultPresetID() const;
    // Stores the id unchecked. Throws FileSystemError when it cannot be written.
    void setDefaultPresetID(const QString& id) const;
    RecordingPreset defaultPreset() const;

    // Inserts or replaces a custom preset in place; a built-in preset is ignored.
    // Throws PresetFileError (unreadableStore) or FileSystemError.
    void save(const RecordingPreset& preset) const;
    // Removes the custom preset and forgets the default when it named it. Throws as save does.
    void remove(const QString& id) const;
    // Saves and returns a custom copy under a fresh id, named "<name> copy". Throws as save does.
    RecordingPreset duplicate(const RecordingPreset& preset) const;

    // Writes one preset as a preset file. Throws FileSystemError.
    static void exportPreset(const RecordingPreset& preset, const QString& path);
    // Reads a preset file and adds its preset under a fresh id when the id is taken. Throws
    // PresetFileError (notAPreset, unreadableStore) or FileSystemError.
    RecordingPreset importPreset(const QString& path) const;

    // A sentence about trouble with "presets.json" for the presets list; reads only.
    std::optional<QString> loadProblem() const;

    // Turns the older "looks.json" into "presets.json" once, then renames it to
    // "looks.json.migrated". Returns the migrated presets, empty when there was nothing to do.
    std::vector<RecordingPreset> migrateIfNeeded() const;

private:
    using Decoded = StoreFile::DecodedList<RecordingPreset>;
    Decoded decodeFile() const;
    void write(const std::vector<RecordingPreset>& presets) const;
    std::optional<QString> storedDefaultID() const;
    void writeDefaultID(const std::optional<QString>& id) const;
    QString filePath(const QString& name) const;

    QString folder_;
};

} // namespace vistrel
