#include "Vistrel/studio/tools/AutoZoomCard.h"

#include "Vistrel/design/controls/PanelParts.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VToggle.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/tools/FollowEditor.h"

#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace vistrel {

AutoZoomCard::AutoZoomCard(EditorModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    auto* content = new QWidget;
    auto* column = PanelParts::column(content, 10);
    onClicks_ = new VToggle(tr("Zoom on clicks"), {.label = VToggle::Label::row}, content);
    onClicks_->setObjectName(QStringLiteral("zoom.onClicks"));
    column->addWidget(onClicks_);
    auto* row = new QHBoxLayout;
    row->addWidget(new VLabel(tr("Clicks needed to zoom"), {.size = 13}, content), 1);
    clicks_ = new QSpinBox(content);
    clicks_->setObjectName(QStringLiteral("zoom.minClicks"));
    clicks_->setAccessibleName(tr("Clicks needed to zoom"));
    clicks_->setRange(1, 5);
    row->addWidget(clicks_);
    column->addLayout(row);
    PanelParts::column(this)->addWidget(PanelParts::card(tr("Auto-zoom"), content, this));

    // Both carry one undo name, so a quick run of changes is one step.
    const auto edit = [this](std::function<void(AutoZoomConfig&)> change) {
        model_.edits().editZoomSettings(tr("Auto-zoom"), change, model_.document().logLoaded());
    };
    connect(onClicks_, &QAbstractButton::clicked, this,
            [edit](bool on) { edit([on](AutoZoomConfig& config) { config.enabled = on; }); });
    connect(clicks_, &QSpinBox::valueChanged, this,
            [edit](int count) { edit([count](AutoZoomConfig& config) { config.minClicks = count; }); });
    followEditor(this, model_, [this] { refresh(); });
}

void AutoZoomCard::refresh() {
    const AutoZoomConfig& config = model_.document().project().autoZoom;
    onClicks_->setChecked(config.enabled);
    // Showing the stored count is not the user's change.
    const QSignalBlocker quiet(clicks_);
    clicks_->setValue(config.minClicks);
}

} // namespace vistrel
