#include "Vistrel/studio/tools/ToolsTab.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/VColor.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/state/StudioState.h"
#include "Vistrel/studio/tools/AudioPanel.h"
#include "Vistrel/studio/tools/CursorPanel.h"
#include "Vistrel/studio/tools/PanelParts.h"
#include "Vistrel/studio/tools/BrandPanel.h"
#include "Vistrel/studio/tools/CameraPanel.h"
#include "Vistrel/studio/tools/CaptionsPanel.h"
#include "Vistrel/studio/tools/ClipsPanel.h"
#include "Vistrel/studio/tools/CutPanel.h"
#include "Vistrel/studio/tools/GuidePanel.h"
#include "Vistrel/studio/tools/FramePanel.h"
#include "Vistrel/studio/tools/KeysPanel.h"
#include "Vistrel/studio/tools/PrivacyPanel.h"
#include "Vistrel/studio/tools/ProjectPanel.h"
#include "Vistrel/studio/tools/LayoutPanel.h"
#include "Vistrel/studio/tools/ToolsBackLink.h"
#include "Vistrel/studio/tools/ToolsHome.h"
#include "Vistrel/studio/tools/UnbuiltToolPanel.h"
#include "Vistrel/studio/tools/ZoomPanel.h"

#include "VistrelCore/library/PresetStore.h"

#include <QScrollBar>
#include <QVBoxLayout>

namespace vistrel {

ToolsTab::ToolsTab(EditorModel& model, StudioState& studio, QWidget* parent)
    : QScrollArea(parent), model_(model), studio_(studio) {
    setObjectName(QStringLiteral("studio.tools"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    auto* inner = new QWidget;
    inner->setAutoFillBackground(false);
    column_ = new QVBoxLayout(inner);
    column_->setContentsMargins(12, 12, 12, 12);
    column_->setSpacing(10);
    setWidget(inner);
    hadRange_ = model_.session().rangeSelection().has_value();
    connect(&studio_, &StudioState::changed, this, &ToolsTab::showTool);
    connect(&model_.session(), &EditorSession::rangeSelectionChanged, this, &ToolsTab::rangeSelectionChanged);
    showTool();
}

QWidget* ToolsTab::makePanel(StudioTool tool) {
    switch (tool) {
    case StudioTool::cursor:
        return new CursorPanel(model_);
    case StudioTool::cut:
        return new CutPanel(model_);
    case StudioTool::zoom:
        return new ZoomPanel(model_);
    case StudioTool::keys:
        return new KeysPanel(model_);
    case StudioTool::captions:
        return new CaptionsPanel(model_);
    case StudioTool::audio:
        return new AudioPanel(model_);
    case StudioTool::guide:
        return new GuidePanel(model_, studio_);
    case StudioTool::privacy:
        return new PrivacyPanel(model_, studio_);
    case StudioTool::clips:
        return new ClipsPanel(studio_);
    case StudioTool::project:
        return new ProjectPanel(model_);
    case StudioTool::camera:
        return new CameraPanel(model_, studio_);
    case StudioTool::brand:
        return new BrandPanel(model_, studio_);
    case StudioTool::layout:
        return new LayoutPanel(model_);
    case StudioTool::frame:
        return new FramePanel(model_);
    default:
        return new UnbuiltToolPanel(tool);
    }
}

void ToolsTab::showTool() {
    const std::optional<StudioTool> tool = studio_.tool();
    if (shown_ && *shown_ == tool) return;
    shown_ = tool;
    PanelParts::clear(column_);
    if (tool) {
        auto* back = new ToolsBackLink;
        connect(back, &QAbstractButton::clicked, this, [this] { studio_.closeTool(); });
        column_->addWidget(back, 0, Qt::AlignLeft);
        content_ = makePanel(*tool);
    } else {
        content_ = new ToolsHome(model_, studio_, PresetStore().allPresets());
    }
    column_->addWidget(content_);
    column_->addStretch(1);
    verticalScrollBar()->setValue(0);
}

void ToolsTab::rangeSelectionChanged() {
    const std::optional<TimeRange>& range = model_.session().rangeSelection();
    const bool fromNone = !hadRange_;
    hadRange_ = range.has_value();
    if (studio_.tool() != StudioTool::cut || !range) return;
    if (!fromNone && !model_.timeline().selectedRangeIsClip()) return;
    // Laid out first, so the card's place is known.
    QMetaObject::invokeMethod(this, [this] {
        if (QWidget* card = widget()->findChild<QWidget*>(QStringLiteral("cut.clipSpeedCard")))
            ensureWidgetVisible(card, 0, 0);
    }, Qt::QueuedConnection);
}

} // namespace vistrel
