#pragma once

// One preset in the preset grid: its miniature, its name with the DEFAULT badge, its summary and
// what it records (camera or not, no microphone). Clicking it selects it (the grid's caller
// decides what that means); its context menu and its named accessible actions make it the
// default, duplicate, rename, export and delete it (the last two and renaming for the user's own
// presets only). Highlighted in gold while it is the active preset.

#include "VistrelCore/library/RecordingPreset.h"

#include <QAbstractButton>

#include <functional>

class QMenu;

namespace vistrel {

class PresetTile : public QAbstractButton {
    Q_OBJECT
public:
    struct Commands {
        std::function<void()> makeDefault, duplicate, rename, exportPreset, remove;
    };

    PresetTile(const RecordingPreset& preset, bool active, bool isDefault, Commands commands,
               QWidget* parent = nullptr);

    const RecordingPreset& preset() const { return preset_; }
    bool isActive() const { return active_; }
    // The context menu's items, built afresh (the caller owns it).
    QMenu* makeMenu(QWidget* parent);
    // The accessible value: "Selected", "Default", "Camera" or "No camera", "No mic", as they apply.
    QString accessibleValue() const;

    QSize sizeHint() const override;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    RecordingPreset preset_;
    bool active_;
    bool default_;
};

} // namespace vistrel
