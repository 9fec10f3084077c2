#include "Vistrel/studio/tools/FollowEditor.h"
#include "Vistrel/studio/tools/FramePanel.h"

#include "Vistrel/design/controls/PanelParts.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VChipGrid.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VPanelHeader.h"
#include "Vistrel/design/controls/VSlider.h"
#include "Vistrel/design/controls/VToggle.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/tools/ClipLookCard.h"
#include "Vistrel/studio/tools/CropEditor.h"
#include "Vistrel/studio/tools/DeviceFrameChoices.h"

#include <QVBoxLayout>

namespace vistrel {
namespace {

constexpr double kMaxPadding = 0.3;
constexpr double kMaxCornerRadius = 0.06;

QList<VChipGrid::Option> shadowOptions() {
    return {{int(ShadowStyle::none), FramePanel::tr("None"), std::nullopt},
            {int(ShadowStyle::soft), FramePanel::tr("Soft", "Shadow style"), std::nullopt},
            {int(ShadowStyle::floating), FramePanel::tr("Floating", "Shadow style"), std::nullopt},
            {int(ShadowStyle::hard), FramePanel::tr("Hard", "Shadow style"), std::nullopt}};
}

QString thousandths(double value) {
    return QString::asprintf("%.0f", value * 1000);
}

} // namespace

FramePanel::FramePanel(EditorModel& model, FrameBackgroundCard::ImageChooser chooseImage, QWidget* parent)
    : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("studio.tool.panel.frame"));
    auto* column = PanelParts::column(this, 10);
    column->addWidget(new VPanelHeader(tr("Frame"), QStringLiteral("photo.artframe"), nullptr, this));

    auto* notice = new QWidget;
    auto* noticeColumn = PanelParts::column(notice, 8);
    noticeColumn->addWidget(
        PanelParts::hint(tr("Edge to edge is on, so the screen fills the frame with no background, padding or shadow."), notice));
    onBackground_ = new VButton(tr("Put the screen on a background"), VButton::panel(), notice);
    onBackground_->setObjectName(QStringLiteral("studio.frame.onBackground"));
    noticeColumn->addWidget(onBackground_, 0, Qt::AlignLeft);
    edgeNotice_ = PanelParts::card(std::nullopt, notice, this);
    edgeNotice_->setObjectName(QStringLiteral("studio.frame.edgeNotice"));
    column->addWidget(edgeNotice_);

    background_ = new FrameBackgroundCard(model_, std::move(chooseImage), this);
    column->addWidget(background_);

    auto* shape = new QWidget;
    auto* shapeColumn = PanelParts::column(shape, 10);
    padding_ = new VSlider(tr("Padding"), 0, 0, kMaxPadding, VSlider::percent, shape);
    padding_->setObjectName(QStringLiteral("studio.frame.padding"));
    shapeColumn->addWidget(padding_);
    cornerRadius_ = new VSlider(tr("Corner radius"), 0, 0, kMaxCornerRadius, thousandths, shape);
    cornerRadius_->setObjectName(QStringLiteral("studio.frame.cornerRadius"));
    shapeColumn->addWidget(cornerRadius_);
    VCard* shapeCard = PanelParts::card(std::nullopt, shape, this);
    column->addWidget(shapeCard);

    auto* shadow = new QWidget;
    auto* shadowColumn = PanelParts::column(shadow, 10);
    shadows_ = new VChipGrid(shadowOptions(), int(ShadowStyle::soft), 4, tr("Shadow"), shadow);
    shadows_->setObjectName(QStringLiteral("studio.frame.shadow"));
    shadowColumn->addWidget(shadows_);
    strength_ = new VSlider(tr("Strength"), 0, 0, 1, VSlider::percent, shadow);
    strength_->setObjectName(QStringLiteral("studio.frame.shadowStrength"));
    shadowColumn->addWidget(strength_);
    VCard* shadowCard = PanelParts::card(tr("Shadow"), shadow, this);
    column->addWidget(shadowCard);

    auto* device = new QWidget;
    deviceFrames_ = new VChipGrid(deviceFrameChoices(), int(DeviceFrame::none), 3, tr("Device frame"), device);
    deviceFrames_->setObjectName(QStringLiteral("studio.frame.device"));
    PanelParts::column(device, 0)->addWidget(deviceFrames_);
    VCard* deviceCard = PanelParts::card(tr("Device frame"), device, this);
    column->addWidget(deviceCard);
    framingCards_ = {background_, shapeCard, shadowCard, deviceCard};

    clipLook_ = new ClipLookCard(model_, this);
    column->addWidget(clipLook_);

    auto* crop = new QWidget;
    auto* cropColumn = PanelParts::column(crop, 10);
    cropColumn->addWidget(
        PanelParts::toggleRow(tr("Crop on the video"), tr("Shows handles on the video to drag the crop"), cropOnVideo_, crop));
    cropOnVideo_->setObjectName(QStringLiteral("studio.frame.cropOnVideo"));
    crop_ = new CropEditor(crop);
    cropColumn->addWidget(crop_);
    column->addWidget(PanelParts::card(tr("Crop"), crop, this));

    connect(onBackground_, &QAbstractButton::clicked, this, [this] { model_.edits().turnOffEdgeToEdge(tr("Change look")); });
    connect(padding_, &VSlider::valueEdited, this,
            [this](double value) { editLook([value](Look& look) { look.padding = value; }, Steps::merged); });
    connect(cornerRadius_, &VSlider::valueEdited, this,
            [this](double value) { editLook([value](Look& look) { look.cornerRadius = value; }, Steps::merged); });
    connect(shadows_, &VChipGrid::chosen, this, [this](const QVariant& value) {
        editLook([style = ShadowStyle(value.toInt())](Look& look) { look.shadowStyle = style; });
    });
    connect(strength_, &VSlider::valueEdited, this,
            [this](double value) { editLook([value](Look& look) { look.shadowOpacity = value; }, Steps::merged); });
    connect(deviceFrames_, &VChipGrid::chosen, this, [this](const QVariant& value) {
        editLook([frame = DeviceFrame(value.toInt())](Look& look) { look.deviceFrame = frame; });
    });
    // Showing the handles is a view setting, not an edit of the project.
    connect(cropOnVideo_, &QAbstractButton::clicked, this, [this](bool on) { model_.session().setCropEditing(on); });
    connect(crop_, &CropEditor::cropEdited, this,
            [this](const NRect& crop) { editLook([&crop](Look& look) { look.crop = crop; }, Steps::merged); });
    connect(crop_, &CropEditor::resetRequested, this, [this] { editLook([](Look& look) { look.crop = NRect::unit; }); });
    connect(&model_.session(), &EditorSession::cropEditingChanged, this, [this] { refresh(); });
    followEditor(this, model_, [this] { refresh(); });
}

void FramePanel::editLook(const std::function<void(Look&)>& change, Steps steps) {
    model_.edits().editLook(tr("Change look"), change, steps == Steps::merged);
}

void FramePanel::refresh() {
    const Look& look = model_.document().project().look();
    edgeNotice_->setVisible(look.edgeToEdge);
    for (QWidget* card : framingCards_) card->setEnabled(!look.edgeToEdge);
    padding_->setValue(look.padding);
    cornerRadius_->setValue(look.cornerRadius);
    shadows_->setSelection(int(look.shadowStyle));
    strength_->setValue(look.shadowOpacity);
    strength_->setEnabled(look.shadowStyle != ShadowStyle::none);
    deviceFrames_->setSelection(int(look.deviceFrame));
    cropOnVideo_->setChecked(model_.session().cropEditing());
    crop_->setCrop(look.crop);
}

} // namespace vistrel
