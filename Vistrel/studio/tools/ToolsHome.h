#pragma once

#include "VistrelCore/library/RecordingPreset.h"

#include <QWidget>

#include <vector>

namespace vistrel {

class EditorModel;
class PresetCard;
class StudioState;
class ToolTile;

// The Tools tab with no tool open: a grid of all fifteen tools and the card naming the preset
// whose settings the video still carries.
class ToolsHome final : public QWidget {
    Q_OBJECT
public:
    ToolsHome(EditorModel& model, StudioState& studio, std::vector<RecordingPreset> presets,
              QWidget* parent = nullptr);

    const std::vector<ToolTile*>& tiles() const { return tiles_; }
    PresetCard* presetCard() const { return presetCard_; }

private:
    std::vector<ToolTile*> tiles_;
    PresetCard* presetCard_;
};

} // namespace vistrel
