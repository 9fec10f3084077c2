#pragma once

#include "Vistrel/studio/state/StudioTool.h"

#include "Vistrel/studio/panels/PanelScrollArea.h"

#include <optional>

class QVBoxLayout;

namespace vistrel {

class EditorModel;
class SelectionCard;
class StudioState;

// The side panel's Tools tab: the inspector of the selected item, if any, over the tools home
// while no tool is open, else an "All tools" link over the open tool's panel, made afresh each
// time a tool opens. It scrolls; with the cut panel
// open, selecting a range from none or selecting a clip brings the clip-speed card into view.
class ToolsTab final : public PanelScrollArea {
    Q_OBJECT
public:
    ToolsTab(EditorModel& model, StudioState& studio, QWidget* parent = nullptr);

    // The home or the panel shown now.
    QWidget* content() const { return content_; }
    // The inspector of the selected item; null without a selection.
    SelectionCard* selectionCard() const { return selection_; }

private:
    void showTool();
    QWidget* makePanel(StudioTool tool);
    void rangeSelectionChanged();
    void showSelection();

    EditorModel& model_;
    StudioState& studio_;
    QVBoxLayout* column_;
    QWidget* content_ = nullptr;
    QWidget* selectionSlot_;
    SelectionCard* selection_ = nullptr;
    std::optional<std::optional<StudioTool>> shown_;
    bool hadRange_ = false;
};

} // namespace vistrel
