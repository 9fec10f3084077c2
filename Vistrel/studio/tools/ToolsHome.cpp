#include "Vistrel/studio/tools/ToolsHome.h"

#include "Vistrel/design/controls/PanelParts.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VPanelHeader.h"
#include "Vistrel/studio/state/StudioState.h"
#include "Vistrel/studio/tools/PresetCard.h"
#include "Vistrel/studio/tools/ToolTile.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace vistrel {
namespace {

constexpr int columns = 3;

// The tools of the strip's groups in order, then overlays and project.
std::vector<StudioTool> homeTools() {
    std::vector<StudioTool> tools;
    for (const StudioTools::Group& group : StudioTools::groups())
        tools.insert(tools.end(), group.tools.begin(), group.tools.end());
    tools.push_back(StudioTool::overlays);
    tools.push_back(StudioTool::project);
    return tools;
}

} // namespace

ToolsHome::ToolsHome(EditorModel& model, StudioState& studio, std::vector<RecordingPreset> presets, QWidget* parent)
    : QWidget(parent) {
    auto* column = PanelParts::column(this, 10);
    auto* trailing = new VLabel(tr("or click the video"), {.size = 12, .color = VColor::muted});
    column->addWidget(new VPanelHeader(tr("All tools"), std::nullopt, trailing, this));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(6);
    const std::vector<StudioTool> tools = homeTools();
    for (std::size_t i = 0; i < tools.size(); ++i) {
        auto* tile = new ToolTile(tools[i], this);
        connect(tile, &QAbstractButton::clicked, this, [&studio, tool = tools[i]] { studio.open(tool); });
        grid->addWidget(tile, static_cast<int>(i) / columns, static_cast<int>(i) % columns);
        tiles_.push_back(tile);
    }
    for (int c = 0; c < columns; ++c)
        grid->setColumnStretch(c, 1);
    column->addLayout(grid);
    presetCard_ = new PresetCard(model, studio, std::move(presets), this);
    column->addWidget(presetCard_);
}

} // namespace vistrel
