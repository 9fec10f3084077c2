#pragma once

#include "Vistrel/hub/PresetLibrary.h"
#include "VistrelCore/library/PresetStore.h"

#include <QStringList>
#include <QWidget>

#include <functional>

class QLineEdit;

namespace vistrel {

class EditorModel;
class PresetGrid;
class PresetTile;
class VButton;
class VLabel;
class VToggle;

// The project panel's presets: every recording preset as a tile of the preset grid, the one the
// video still matches highlighted, a click applying it as one undo step (announced only when it
// took one), each tile's menu for the default, copies, names, files and deleting; a form that
// saves the video's setup as a new preset, optionally the default for new recordings; and preset
// files imported from the disk. Trouble shows under the grid in coral and loses nothing.
class ProjectPresetsCard final : public QWidget {
    Q_OBJECT
public:
    // Asks the user for preset files to import; empty when they chose none.
    using FileChooser = std::function<QStringList(QWidget* parent)>;

    ProjectPresetsCard(EditorModel& model, PresetStore store, QWidget* parent = nullptr);

    // The desktop's file dialog unless replaced (tests).
    void setFileChooser(FileChooser chooser) { chooseFiles_ = std::move(chooser); }

    QList<PresetTile*> rows() const;
    PresetGrid* grid() const { return grid_; }
    VButton* saveSetupButton() const { return saveSetup_; }
    VButton* importButton() const { return import_; }
    QWidget* saveForm() const { return form_; }
    QLineEdit* presetName() const { return name_; }
    VToggle* makeDefault() const { return makeDefault_; }
    VButton* saveButton() const { return save_; }
    VLabel* errorText() const { return error_; }

private:
    // Highlights the tile of the first preset the video matches.
    void refresh();
    void showError();
    void apply(const RecordingPreset& preset);
    void save();
    void closeForm();
    void importFiles();

    EditorModel& model_;
    PresetLibrary library_;
    PresetGrid* grid_;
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
