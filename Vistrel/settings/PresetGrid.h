#pragma once

// The presets as tiles in a fixed number of columns: "Built-in", then "Your presets" when the
// user has some. The active preset's tile is highlighted and the default's carries its badge;
// a click hands the preset to the caller (which makes it the default, applies it to a video, …).
// Each tile's menu changes the library directly; what fails lands in the library's error line,
// which the embedding view shows.

#include "VistrelCore/library/RecordingPreset.h"

#include <QWidget>

#include <functional>
#include <optional>

class QGridLayout;
class QVBoxLayout;

namespace vistrel {

class PresetLibrary;
class PresetTile;

class PresetGrid : public QWidget {
    Q_OBJECT
public:
    struct Options {
        int columns = 3;
        std::function<void(const RecordingPreset&)> onSelect;
        // Where to export a preset, given a suggested file name; none when cancelled.
        std::function<std::optional<QString>(const QString&)> chooseExport;
        // A preset's new name, given its stored one; none when cancelled.
        std::function<std::optional<QString>(const QString&)> askName;
    };

    // Missing dialogs are the desktop's save dialog and the rename dialog.
    PresetGrid(PresetLibrary& library, Options options, QWidget* parent = nullptr);

    // The preset shown as selected; none highlights no tile.
    void setActiveID(const std::optional<QString>& id);
    const std::optional<QString>& activeID() const { return activeID_; }

    QList<PresetTile*> tiles() const { return tiles_; }
    PresetTile* tile(const QString& id) const;
    // The section headers shown, in order.
    QStringList headers() const;

private:
    void rebuild();
    QWidget* section(const QString& title, const std::vector<RecordingPreset>& presets);

    PresetLibrary& library_;
    Options options_;
    std::optional<QString> activeID_;
    QVBoxLayout* column_;
    QList<PresetTile*> tiles_;
};

} // namespace vistrel
