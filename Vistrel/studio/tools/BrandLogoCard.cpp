#include "Vistrel/studio/tools/BrandLogoCard.h"

#include "Vistrel/design/controls/AnchorGrid.h"
#include "Vistrel/design/controls/PanelParts.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VSlider.h"
#include "Vistrel/design/controls/VToggle.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/sheets/PictureFileDialog.h"
#include "Vistrel/studio/tools/FollowEditor.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vistrel {

BrandLogoCard::BrandLogoCard(EditorModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    auto* column = PanelParts::column(this, 10);

    empty_ = new QWidget(this);
    auto* emptyColumn = PanelParts::column(empty_, 10);
    emptyColumn->addWidget(
        PanelParts::hint(tr("Put your logo on the video. PNG with a transparent background works best."), empty_));
    VButton::Options chooseLook = VButton::panel(VButton::Kind::prominent);
    chooseLook.symbol = QStringLiteral("photo.on.rectangle");
    choose_ = new VButton(tr("Choose logo…"), chooseLook, empty_);
    choose_->setObjectName(QStringLiteral("brand.chooseLogo"));
    emptyColumn->addWidget(choose_, 0, Qt::AlignLeft);
    column->addWidget(empty_);

    placed_ = new QWidget(this);
    auto* placedColumn = PanelParts::column(placed_, 10);
    auto* fileRow = new QHBoxLayout;
    fileRow->setSpacing(6);
    fileName_ = new VLabel({}, VLabel::Options{.size = 12, .color = VColor::muted}, placed_);
    fileName_->setObjectName(QStringLiteral("brand.logoName"));
    fileRow->addWidget(fileName_, 1);
    replace_ = new VButton(tr("Replace…"), VButton::panel(), placed_);
    replace_->setObjectName(QStringLiteral("brand.replaceLogo"));
    fileRow->addWidget(replace_);
    remove_ = new VButton(tr("Remove"), VButton::panel(), placed_);
    remove_->setObjectName(QStringLiteral("brand.removeLogo"));
    fileRow->addWidget(remove_);
    placedColumn->addLayout(fileRow);

    auto* positionRow = new QHBoxLayout;
    positionRow->setSpacing(14);
    positionRow->addWidget(new VLabel(tr("Position"), VLabel::Options{.size = 13}, placed_), 0, Qt::AlignTop);
    positionRow->addStretch(1);
    position_ = new AnchorGrid(std::nullopt, placed_);
    position_->setObjectName(QStringLiteral("brand.logoPosition"));
    positionRow->addWidget(position_);
    placedColumn->addLayout(positionRow);
    size_ = new VSlider(tr("Size"), 0.16, 0.05, 0.45, VSlider::percent, placed_);
    size_->setObjectName(QStringLiteral("brand.logoSize"));
    placedColumn->addWidget(size_);
    opacity_ = new VSlider(tr("Opacity"), 0.9, 0.1, 1.0, VSlider::percent, placed_);
    opacity_->setObjectName(QStringLiteral("brand.logoOpacity"));
    placedColumn->addWidget(opacity_);
    margin_ = new VSlider(tr("Margin"), 0.035, 0, 0.12, VSlider::percent, placed_);
    margin_->setObjectName(QStringLiteral("brand.logoMargin"));
    placedColumn->addWidget(margin_);
    placedColumn->addWidget(PanelParts::toggleRow(tr("Fade in and out"),
                                                  tr("Fades the logo in at the start and out at the end"), fade_, placed_));
    fade_->setObjectName(QStringLiteral("brand.logoFade"));
    column->addWidget(placed_);

    connect(choose_, &QAbstractButton::clicked, this, &BrandLogoCard::pickFile);
    connect(replace_, &QAbstractButton::clicked, this, &BrandLogoCard::pickFile);
    connect(remove_, &QAbstractButton::clicked, this, [this] { editBrand([](BrandKit& brand) { brand.logo.reset(); }); });
    connect(position_, &AnchorGrid::anchorChosen, this,
            [this](CameraStyle::Anchor anchor) { editBrand([anchor](BrandKit& brand) { brand.logoAnchor = anchor; }); });
    connect(size_, &VSlider::valueEdited, this,
            [this](double value) { editBrand([value](BrandKit& brand) { brand.logoSize = value; }, true); });
    connect(opacity_, &VSlider::valueEdited, this,
            [this](double value) { editBrand([value](BrandKit& brand) { brand.logoOpacity = value; }, true); });
    connect(margin_, &VSlider::valueEdited, this,
            [this](double value) { editBrand([value](BrandKit& brand) { brand.logoMargin = value; }, true); });
    connect(fade_, &QAbstractButton::clicked, this,
            [this](bool on) { editBrand([on](BrandKit& brand) { brand.logoFade = on; }); });
    followEditor(this, model_, [this] { refresh(); });
}

void BrandLogoCard::pickFile() {
    if (const std::optional<QString> file = choosePictureFile(window(), tr("Choose your logo"))) import(*file);
}

void BrandLogoCard::import(const QString& file) {
    model_.media().setLogo(file);
}

void BrandLogoCard::editBrand(const std::function<void(BrandKit&)>& change, bool mergedDrag) {
    model_.edits().editLook(tr("Change look"), [&change](Look& look) { change(look.brand); }, mergedDrag);
}

void BrandLogoCard::refresh() {
    const BrandKit& brand = model_.document().project().look().brand;
    empty_->setVisible(!brand.logo);
    placed_->setVisible(brand.logo.has_value());
    if (!brand.logo) return;
    fileName_->setText(QFileInfo(*brand.logo).fileName());
    position_->setSelected(brand.logoAnchor);
    size_->setValue(brand.logoSize);
    opacity_->setValue(brand.logoOpacity);
    margin_->setValue(brand.logoMargin);
    fade_->setChecked(brand.logoFade);
}

} // namespace vistrel
