#pragma once

// The Presets tab: the default preset for new recordings, importing preset files, the folder that
// holds the presets, and every preset as a row with its commands (make default, duplicate,
// rename and delete for the user's own, export). Choosing a preset here only makes it the
// default; nothing is applied to the recorder or a project. Trouble shows under the list until
// the library's next error replaces it.

#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QComboBox;
class QVBoxLayout;

namespace vistrel {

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

    // Missing dialogs are the desktop's own file and text dialogs.
    PresetsSettings(PresetLibrary& library, Dialogs dialogs, QWidget* parent = nullptr);

    QComboBox* defaultPicker() const { return picker_; }
    // The ids of the rows, in order.
    QStringList rowIDs() const;
    QString errorText() const;

private:
    void refresh();
    QWidget* makeRow(const QString& id);

    PresetLibrary& library_;
    Dialogs dialogs_;
    QComboBox* picker_;
    QWidget* rows_;
    QVBoxLayout* rowsLayout_;
    VLabel* error_;
    QStringList rowIDs_;
};

} // namespace vistrel
