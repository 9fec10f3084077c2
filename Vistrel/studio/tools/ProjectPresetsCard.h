#pragma once

#include "VistrelCore/library/PresetStore.h"

#include <QStringList>
#include <QWidget>

#include <functional>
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
// marked, a click applying it as one undo step; a form that saves the video's setup as a new
// preset, optionally the default for new recordings; and preset files imported from the disk.
// Trouble with a file shows under the list in coral and loses nothing.
class ProjectPresetsCard final : public QWidget {
    Q_OBJECT
public:
    // Asks the user for preset files to import; empty when they chose none.
    using FileChooser = std::function<QStringList(QWidget* parent)>;

    ProjectPresetsCard(EditorModel& model, PresetStore store, QWidget* parent = nullptr);

    // The desktop's file dialog unless replaced (tests).
    void setFileChooser(FileChooser chooser) { chooseFiles_ = std::move(chooser); }

    const std::vector<ListRowButton*>& rows() const { return rows_; }
    VButton* saveSetupButton() const { return saveSetup_; }
    VButton* importButton() const { return import_; }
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
    void importFiles();

    EditorModel& model_;
    PresetStore store_;
    std::vector<RecordingPreset> presets_;
    QVBoxLayout* rowList_;
    std::vector<ListRowButton*> rows_;
    VButton* saveSetup_;
    VButton* import_;
    FileChooser chooseFiles_;
    QWidget* form_;
    QLineEdit* name_;
    VToggle* makeDefault_;
    VButton* save_;
    VLabel* error_;
};

} // namespace vistrel
