#pragma once

// The Presets tab: the default preset for new recordings, importing preset files, the folder that
// holds the presets, and every preset as a tile of the preset grid with its commands (make
// default, duplicate, export, and rename and delete for the user's own). Choosing a preset here
// only makes it the default; nothing is applied to the recorder or a project. Trouble shows
// under the grid until the library's next error replaces it.

#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QComboBox;

namespace vistrel {

class PresetGrid;
class PresetLibrary;
class VLabel;

class PresetsSettings : public QWidget {
    Q_OBJECT
public:
    struct Dialogs {
        // The preset files to import; empty when cancelled.
        std::function<QStringList()> chooseImports;
        // Where to export a preset, given a suggested file name; none when cancelled.
        std::function<std::optional<QString>(const QString&)> chooseExport;
        // A new name for a preset, given its current one; none when cancelled.
        std::function<std::optional<QString>(const QString&)> askName;
        // Shows a folder in the file manager.
        std::function<void(const QString&)> revealFolder;
    };

    // Missing dialogs are the desktop's own file dialogs and the rename dialog.
    PresetsSettings(PresetLibrary& library, Dialogs dialogs, QWidget* parent = nullptr);

    QComboBox* defaultPicker() const { return picker_; }
    // The ids of the tiles, in order.
    QStringList rowIDs() const;
    PresetGrid* grid() const { return grid_; }
    QString errorText() const;

private:
    void refresh();

    PresetLibrary& library_;
    Dialogs dialogs_;
    QComboBox* picker_;
    PresetGrid* grid_;
    VLabel* error_;
};

} // namespace vistrel
