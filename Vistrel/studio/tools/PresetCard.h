#pragma once

#include "VistrelCore/library/RecordingPreset.h"

#include <QWidget>

#include <vector>

namespace vistrel {

class EditorModel;
class StudioState;
class VLabel;

// The tools home's card that names the recording preset whose settings the video still carries,
// with "Change", which opens the project panel where presets are applied and saved.
class PresetCard final : public QWidget {
    Q_OBJECT
public:
    PresetCard(EditorModel& model, StudioState& studio, std::vector<RecordingPreset> presets,
               QWidget* parent = nullptr);

    // The first preset the project still matches, by its template's name for built-in presets;
    // "Your own look" when none does.
    static QString presetName(const Project& project, const std::vector<RecordingPreset>& presets);

    QString shownName() const;

private:
    std::vector<RecordingPreset> presets_;
    VLabel* name_;
};

} // namespace vistrel
