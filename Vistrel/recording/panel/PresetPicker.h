#pragma once

// The record panel's preset row: the current preset's miniature, its name as a menu (" (default)"
// when it is the default) and its summary. The menu lists the built-in presets and the user's
// own, makes the current one the default, imports preset files and opens the settings' Presets
// tab. Choosing a preset applies its capture choices to the recorder; its look, zoom and captions
// reach the project through the preset id when the take finishes. The picker keeps nothing:
// the recorder's preset id and the presets are read afresh at each refresh.

#include "VistrelCore/library/RecordingPreset.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QMenu;
class QToolButton;

namespace vistrel {

class VLabel;
class VThemedPreview;

class PresetPicker : public QWidget {
    Q_OBJECT
public:
    struct Services {
        // Every preset, built-in first.
        std::function<std::vector<RecordingPreset>()> presets;
        std::function<QString()> defaultID;
        // The recorder's preset id (empty before one was applied) and applying one to it.
        std::function<QString()> currentID;
        std::function<void(const RecordingPreset&)> apply;
        std::function<void(const QString&)> makeDefault;
        // The files to import (empty when cancelled), and importing them: the last preset that
        // came in, none when none did.
        std::function<QStringList()> chooseImports;
        std::function<std::optional<RecordingPreset>(const QStringList&)> importFiles;
        // Opens the settings on their Presets tab.
        std::function<void()> manage;
    };

    explicit PresetPicker(Services services, QWidget* parent = nullptr);

    // Applies the default when the recorder has no preset yet, then shows the current one.
    void showCurrent();
    // The preset shown: the recorder's, else the default.
    RecordingPreset current() const;
    QToolButton* menuButton() const { return button_; }
    // The menu's items, built afresh (the caller owns it).
    QMenu* makeMenu(QWidget* parent);
    QString summaryText() const;

private:
    void refresh();
    std::optional<RecordingPreset> find(const QString& id) const;
    RecordingPreset defaultPreset() const;

    Services services_;
    std::vector<RecordingPreset> presets_;
    VThemedPreview* picture_;
    QToolButton* button_;
    VLabel* summary_;
};

} // namespace vistrel
