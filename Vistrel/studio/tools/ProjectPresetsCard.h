#pragma once

#include "VistrelCore/library/PresetStore.h"

#include <QWidget>

#include <vector>

class QLineEdit;
class QVBoxLayout;

namespace vistrel {

class EditorModel;
class ListRowButton;
class VButton;
class VLabel;
class VToggle;

// The project panel's presets: every recording preset as a row, the one the video still matches
// marked, a click applying it as one undo step; and a form that saves the video's setup as a new
// preset, optionally the default for new recordings. Trouble with the presets file shows under
// the list in coral and loses nothing.
class ProjectPresetsCard final : public QWidget {
    Q_OBJECT
public:
    ProjectPresetsCard(EditorModel& model, PresetStore store, QWidget* parent = nullptr);

    const std::vector<ListRowButton*>& rows() const { return rows_; }
    VButton* saveSetupButton() const { return saveSetup_; }
    QWidget* saveForm() const { return form_; }
    QLineEdit* presetName() const { return name_; }
    VToggle* makeDefault() const { return makeDefault_; }
    VButton* saveButton() const { return save_; }
    VLabel* errorText() const { return error_; }

private:
    // Rows for the presets as the store holds them now.
    void showPresets();
    // Marks the row of the preset the video matches.
    void refresh();
    void apply(const RecordingPreset& preset);
    void save();
    void closeForm();

    EditorModel& model_;
    PresetStore store_;
    std::vector<RecordingPreset> presets_;
    QVBoxLayout* rowList_;
    std::vector<ListRowButton*> rows_;
    VButton* saveSetup_;
    QWidget* form_;
    QLineEdit* name_;
    VToggle* makeDefault_;
    VButton* save_;
    VLabel* error_;
};

} // namespace vistrel
