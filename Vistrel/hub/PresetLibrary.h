#pragma once

// The recording presets as the Hub shows them: the built-in ones followed by the user's own, the
// default one, the last trouble with them (an import that failed, a delete that could not be
// written), shown under the looks, and why the user's own could not all be read. The store reads its files afresh each time; this keeps
// the list it last read and publishes each change. Main thread only.

#include "VistrelCore/library/PresetStore.h"

#include <QObject>
#include <QStringList>

#include <optional>
#include <vector>

namespace vistrel {

class PresetLibrary : public QObject {
    Q_OBJECT
public:
    explicit PresetLibrary(QObject* parent = nullptr);
    // Over the presets of another support folder (tests, a Studio of its own).
    explicit PresetLibrary(PresetStore store, QObject* parent = nullptr);

    const std::vector<RecordingPreset>& presets() const { return presets_; }
    std::vector<RecordingPreset> builtInPresets() const;
    std::vector<RecordingPreset> customPresets() const;
    const QString& defaultID() const { return defaultID_; }
    std::optional<RecordingPreset> preset(const QString& id) const;
    // The default preset, else the first one.
    RecordingPreset defaultPreset() const;

    const std::optional<QString>& error() const { return error_; }
    // Why some or all of the user's own presets are missing from the list ("presets.json" could
    // not be read, or entries of it were skipped), as the store last said; none when all came in.
    const std::optional<QString>& loadProblem() const { return loadProblem_; }
    void setError(const std::optional<QString>& error);

    // Reads the store again.
    void reload();
    // Each failure becomes the error line; answers whether it worked.
    bool makeDefault(const QString& id);
    std::optional<RecordingPreset> duplicate(const RecordingPreset& preset);
    bool remove(const QString& id);
    // Renames one of the user's presets to the name as typed, which must not be empty once
    // trimmed. Built-in presets keep their names.
    bool rename(const QString& id, const QString& name);
    bool exportTo(const RecordingPreset& preset, const QString& path);
    // Imports each file; a file that fails is named in the error line and the others still come
    // in. Answers the last preset imported.
    std::optional<RecordingPreset> importFiles(const QStringList& paths);
    // Stores a new or changed preset of the user's own; a failure becomes the error line.
    bool save(const RecordingPreset& preset);

signals:
    void changed();

private:
    PresetStore store_;
    std::vector<RecordingPreset> presets_;
    QString defaultID_;
    std::optional<QString> error_;
    std::optional<QString> loadProblem_;
};

} // namespace vistrel
