#include "Vistrel/studio/tools/FollowEditor.h"
#include "Vistrel/studio/tools/LabelPlacementEditor.h"

#include "Vistrel/brands/CatalogNames.h"

#include "Vistrel/design/controls/PanelParts.h"
#include "Vistrel/design/controls/VChipGrid.h"
#include "Vistrel/design/controls/VSlider.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/editor/editing/OverlayLookup.h"
#include "Vistrel/studio/tools/LabelPlacement.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace vistrel {
namespace {

QList<VChipGrid::Option> sizeOptions() {
    QList<VChipGrid::Option> options;
    for (const LabelPlacement::SizePreset& preset : LabelPlacement::sizePresets())
        options.append({preset.value, preset.title, std::nullopt});
    return options;
}

QList<VChipGrid::Option> positionOptions() {
    QList<VChipGrid::Option> options;
    for (const TextPosition position : TextPositions::allCases)
        options.append({static_cast<int>(position), CatalogNames::localizedName(position), std::nullopt});
    return options;
}

} // namespace

LabelPlacementEditor::LabelPlacementEditor(EditorModel& model, const QUuid& label, QWidget* parent)
    : QWidget(parent), model_(model), id_(label) {
    setObjectName(QStringLiteral("overlay.placement"));
    auto* column = PanelParts::column(this, 10);
    sizes_ = PanelParts::labelledChips(tr("Size"), sizeOptions(), 3, column, this);
    sizes_->setObjectName(QStringLiteral("overlay.size"));
    positions_ = PanelParts::labelledChips(tr("Position"), positionOptions(), 2, column, this);
    positions_->setObjectName(QStringLiteral("overlay.position"));
    for (VGridChip* chip : positions_->chips())
        chip->setObjectName(QStringLiteral("overlay.position.") +
                            enumText(static_cast<TextPosition>(chip->value().toInt())));

    auto* sliders = new QGridLayout;
    sliders->setHorizontalSpacing(10);
    sliders->setVerticalSpacing(6);
    x_ = new VSlider(tr("X"), 0, 0, 1, VSlider::percent, this);
    x_->setObjectName(QStringLiteral("overlay.x"));
    y_ = new VSlider(tr("Y"), 0, 0, 1, VSlider::percent, this);
    y_->setObjectName(QStringLiteral("overlay.y"));
    sliders->addWidget(x_, 0, 0);
    sliders->addWidget(y_, 0, 1);
    sliders->setColumnStretch(0, 1);
    sliders->setColumnStretch(1, 1);
    column->addLayout(sliders);

    connect(sizes_, &VChipGrid::chosen, this, [this](const QVariant& value) {
        if (label_) LabelPlacement::setSize(model_, *label_, value.toDouble());
    });
    connect(positions_, &VChipGrid::chosen, this, [this](const QVariant& value) {
        if (label_) LabelPlacement::place(model_, *label_, static_cast<TextPosition>(value.toInt()));
    });
    // Each slider moves one coordinate and keeps the other as last drawn.
    connect(x_, &VSlider::valueEdited, this, [this](double value) { LabelPlacement::move(model_, id_, {value, at_.y}); });
    connect(y_, &VSlider::valueEdited, this, [this](double value) { LabelPlacement::move(model_, id_, {at_.x, value}); });
    followEditor(this, model_, [this] { refresh(); });
}

void LabelPlacementEditor::refresh() {
    label_ = OverlayLookup::annotation(model_.document().project(), id_);
    if (!label_) return;
    position_ = LabelPlacement::currentPosition(model_, *label_);
    sizes_->setSelection(LabelPlacement::shownSize(label_->textSize));
    positions_->setSelection(position_ ? QVariant(static_cast<int>(*position_)) : QVariant());
    at_ = LabelPlacement::relative(label_->rect, model_.document().project().look().crop);
    x_->setValue(at_.x);
    y_->setValue(at_.y);
}

} // namespace vistrel
