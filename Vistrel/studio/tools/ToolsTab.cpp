#include "Vistrel/studio/tools/ToolsTab.h"

#include "Vistrel/brands/BrandLibrary.h"
#include "Vistrel/design/controls/PanelParts.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/VColor.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/state/StudioState.h"
#include "Vistrel/studio/tools/AudioPanel.h"
#include "Vistrel/studio/tools/BrandPanel.h"
#include "Vistrel/studio/tools/CameraPanel.h"
#include "Vistrel/studio/tools/CaptionsPanel.h"
#include "Vistrel/studio/tools/ClipsPanel.h"
#include "Vistrel/studio/tools/CursorPanel.h"
#include "Vistrel/studio/tools/CutPanel.h"
#include "Vistrel/studio/tools/FramePanel.h"
#include "Vistrel/studio/tools/GuidePanel.h"
#include "Vistrel/studio/tools/KeysPanel.h"
#include "Vistrel/studio/tools/LayoutPanel.h"
#include "Vistrel/studio/tools/OverlaysPanel.h"
#include "Vistrel/studio/tools/PrivacyPanel.h"
#include "Vistrel/studio/tools/ProjectPanel.h"
#include "Vistrel/studio/tools/SelectionCard.h"
#include "Vistrel/studio/tools/ToolsBackLink.h"
#include "Vistrel/studio/tools/ToolsHome.h"
#include "Vistrel/studio/tools/ZoomPanel.h"

#include "VistrelCore/library/PresetStore.h"

#include <QPointer>
#include <QScrollBar>
#include <QVBoxLayout>

namespace vistrel {

ToolsTab::ToolsTab(EditorModel& model, StudioState& studio, QWidget* parent)
    : PanelScrollArea(parent), model_(model), studio_(studio) {
    setObjectName(QStringLiteral("studio.tools"));
    viewport()->setAutoFillBackground(false);
    auto* inner = new QWidget;
    inner->setAutoFillBackground(false);
    column_ = new QVBoxLayout(inner);
    column_->setContentsMargins(12, 12, 12, 12);
    column_->setSpacing(10);
    setWidget(inner);
    // The inspector stands above the home or the panel whenever something is selected.
    selectionSlot_ = new QWidget(inner);
    PanelParts::column(selectionSlot_, 0);
    column_->addWidget(selectionSlot_);
    hadRange_ = model_.session().rangeSelection().has_value();
    connect(&studio_, &StudioState::changed, this, &ToolsTab::showTool);
    connect(&model_.session(), &EditorSession::rangeSelectionChanged, this, &ToolsTab::rangeSelectionChanged);
    connect(&model_.session(), &EditorSession::selectionChanged, this, &ToolsTab::showSelection);
    showSelection();
    showTool();
}

QWidget* ToolsTab::makePanel(StudioTool tool) {
    switch (tool) {
    case StudioTool::frame: return new FramePanel(model_);
    case StudioTool::cursor: return new CursorPanel(model_);
    case StudioTool::keys: return new KeysPanel(model_);
    case StudioTool::brand:
        return new BrandPanel(model_, studio_, BrandLibrary::shared());
    case StudioTool::cut: return new CutPanel(model_);
    case StudioTool::zoom: return new ZoomPanel(model_);
    case StudioTool::layout: return new LayoutPanel(model_);
    case StudioTool::camera: return new CameraPanel(model_, studio_);
    case StudioTool::audio: return new AudioPanel(model_, &studio_);
    case StudioTool::captions: return new CaptionsPanel(model_);
    case StudioTool::guide: return new GuidePanel(model_, studio_);
    case StudioTool::privacy: return new PrivacyPanel(model_, studio_);
    case StudioTool::clips: return new ClipsPanel(studio_);
    case StudioTool::overlays: return new OverlaysPanel(model_);
    case StudioTool::project: return new ProjectPanel(model_);
    }
    return nullptr; // every tool has its case above
}

void ToolsTab::showTool() {
    const std::optional<StudioTool> tool = studio_.tool();
    if (shown_ && *shown_ == tool) return;
    shown_ = tool;
    PanelParts::clear(column_, 1);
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

void ToolsTab::showSelection() {
    auto* slot = static_cast<QBoxLayout*>(selectionSlot_->layout());
    PanelParts::clear(slot);
    selection_ = nullptr;
    if (const std::optional<Selection>& selected = model_.session().selection()) {
        selection_ = new SelectionCard(model_, *selected);
        slot->addWidget(selection_);
    }
    selectionSlot_->setVisible(selection_ != nullptr);
    // Something added or chosen further down the panel is edited up here: bring it into view,
    // once laid out.
    if (selection_)
        QMetaObject::invokeMethod(this, [this, card = QPointer<SelectionCard>(selection_)] {
            if (card) ensureWidgetVisible(card, 0, 0);
        }, Qt::QueuedConnection);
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
