#pragma once

#include "VistrelCore/engine/PausePreset.h"

#include <QWidget>

namespace vistrel {

class EditorModel;
class VButton;
class VChipGrid;
class VLabel;

// The cut panel's "Pauses" card: how hard to cut, finding pauses, and removing or dropping the
// pauses found. A shown proposal always follows the chosen preset.
class PausesCard final : public QWidget {
    Q_OBJECT
public:
    explicit PausesCard(EditorModel& model, QWidget* parent = nullptr);

    PausePreset preset() const { return preset_; }
    VChipGrid* presets() const { return presets_; }
    VButton* find() const { return find_; }
    VButton* remove() const { return remove_; }
    VButton* cancel() const { return cancel_; }
    VLabel* summary() const { return summary_; }

private:
    void refresh();

    EditorModel& model_;
    PausePreset preset_ = PausePreset::normal;
    VChipGrid* presets_;
    VLabel* presetHint_;
    VLabel* summary_;
    VLabel* skipped_;
    VLabel* fromAudio_;
    QWidget* proposalButtons_;
    VButton* remove_;
    VButton* cancel_;
    VButton* find_;
};

} // namespace vistrel
