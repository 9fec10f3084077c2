#include "Vistrel/studio/tools/CameraPanel.h"

#include "Vistrel/design/controls/AnchorGrid.h"
#include "Vistrel/design/controls/PanelParts.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VChipGrid.h"
#include "Vistrel/design/controls/VColorWell.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VPanelHeader.h"
#include "Vistrel/design/controls/VSlider.h"
#include "Vistrel/design/controls/VToggle.h"
#include "Vistrel/design/symbols/SymbolView.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/state/StudioState.h"
#include "Vistrel/studio/timeline/TimelineTexts.h"
#include "Vistrel/studio/tools/FollowEditor.h"

#include "Render/frame/CameraLayout.h"

#include <QHBoxLayout>
#include <QLocale>
#include <QVBoxLayout>

namespace vistrel {
namespace {

using Layout = LayoutSegment::Layout;
using Shape = CameraStyle::Shape;

constexpr std::array kShapeOrder = {Shape::circle, Shape::roundedRect, Shape::r16x9, Shape::r3x2,
                                    Shape::square, Shape::r2x3,        Shape::r9x16};

QString shapeTitle(Shape shape) {
    switch (shape) {
    case Shape::circle:
        return CameraPanel::tr("Circle");
    case Shape::roundedRect:
        return CameraPanel::tr("Rounded");
    default:
        return CameraStyle::displayName(shape);
    }
}

VSlider::Format percentTimes(double factor) {
    return [factor](double value) { return QLocale().toString(value * factor, 'f', 0) + QLatin1Char('%'); };
}

VLabel* rowTitle(const QString& text, QWidget* parent) {
    return new VLabel(text, VLabel::Options{.size = 13}, parent);
}

template <typename T> T* named(T* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

CameraPanel::CameraPanel(EditorModel& model, StudioState& studio, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("studio.tool.panel.camera"));
    auto* column = PanelParts::column(this, 10);
    show_ = named(new VToggle(tr("Show camera")), "camera.show");
    column->addWidget(new VPanelHeader(tr("Camera"), QStringLiteral("camera"), show_, this));

    noCameraHint_ = PanelParts::hint(
        tr("This recording has no camera track. Choose a camera (or a preset with camera) before recording to add one."));
    noCameraCard_ = PanelParts::card(std::nullopt, noCameraHint_, this);
    column->addWidget(noCameraCard_);

    auto* layoutRow = new QWidget;
    auto* layoutLine = new QHBoxLayout(layoutRow);
    layoutLine->setContentsMargins(0, 0, 0, 0);
    layoutText_ = rowTitle({}, layoutRow);
    layoutLine->addWidget(layoutText_, 1);
    changeLayout_ = named(new VButton(tr("Change"), VButton::panel(), layoutRow), "camera.changeLayout");
    layoutLine->addWidget(changeLayout_);
    layoutCard_ = PanelParts::card(std::nullopt, layoutRow, this);
    column->addWidget(layoutCard_);

    shapeCard_ = PanelParts::card(tr("Shape"), makeShapeContent(), this);
    column->addWidget(shapeCard_);
    backgroundCard_ = PanelParts::card(tr("Background"), makeBackgroundContent(), this);
    column->addWidget(backgroundCard_);

    connect(show_, &QAbstractButton::clicked, this,
            [this](bool on) { editCamera([on](CameraStyle& camera) { camera.visible = on; }); });
    connect(changeLayout_, &QAbstractButton::clicked, this, [&studio] { studio.open(StudioTool::layout); });
    followEditor(this, model_, [this] { refresh(); });
}

QWidget* CameraPanel::makeShapeContent() {
    auto* content = new QWidget;
    auto* contentColumn = PanelParts::column(content, 10);
    bubbleControls_ = new QWidget(content);
    auto* bubbleColumn = PanelParts::column(bubbleControls_, 10);

    QList<VChipGrid::Option> shapeOptions;
    for (Shape shape : kShapeOrder)
        shapeOptions.append({static_cast<int>(shape), shapeTitle(shape), std::nullopt});
    shapes_ = named(new VChipGrid(shapeOptions, {}, 4, tr("Shape"), bubbleControls_), "camera.shape");
    bubbleColumn->addWidget(shapes_);

    auto* positionRow = new QHBoxLayout;
    positionRow->setSpacing(14);
    positionRow->addWidget(rowTitle(tr("Position"), bubbleControls_), 0, Qt::AlignTop);
    positionRow->addStretch(1);
    position_ = named(new AnchorGrid(std::nullopt, bubbleControls_), "camera.position");
    positionRow->addWidget(position_);
    bubbleColumn->addLayout(positionRow);

    customRow_ = new QWidget(bubbleControls_);
    auto* customLine = new QHBoxLayout(customRow_);
    customLine->setContentsMargins(0, 0, 0, 0);
    customLine->setSpacing(5);
    customLine->addWidget(new SymbolView(QStringLiteral("hand.draw"), 13, VColor::muted, customRow_));
    customLine->addWidget(new VLabel(tr("Custom position"), VLabel::Options{.size = 12, .color = VColor::muted}, customRow_), 1);
    snap_ = named(new VButton(tr("Snap to nearest"), VButton::panel(), customRow_), "camera.snap");
    customLine->addWidget(snap_);
    bubbleColumn->addWidget(customRow_);
    bubbleColumn->addWidget(PanelParts::hint(tr("Or drag the camera on the video."), bubbleControls_));

    size_ = named(new VSlider(tr("Size"), 0.22, 0.1, 0.5, percentTimes(100), bubbleControls_), "camera.size");
    bubbleColumn->addWidget(size_);
    padding_ = named(new VSlider(tr("Padding"), 0.035, 0, 0.12, percentTimes(100), bubbleControls_), "camera.padding");
    bubbleColumn->addWidget(padding_);
    contentColumn->addWidget(bubbleControls_);
    roundness_ = named(new VSlider(tr("Roundness"), 0.12, 0, 0.5, percentTimes(200), content), "camera.roundness");
    contentColumn->addWidget(roundness_);

    connect(shapes_, &VChipGrid::chosen, this, [this](const QVariant& value) {
        const auto shape = static_cast<Shape>(value.toInt());
        editCamera([shape](CameraStyle& camera) { camera.shape = shape; });
    });
    connect(position_, &AnchorGrid::anchorChosen, this, [this](CameraStyle::Anchor anchor) {
        editCamera([anchor](CameraStyle& camera) {
            camera.anchor = anchor;
            camera.customCenter.reset();
        });
    });
    // Placement goes through the look like every other field, so the current version keeps it.
    connect(snap_, &QAbstractButton::clicked, this, [this] {
        editCamera([](CameraStyle& camera) {
            if (!camera.customCenter) return;
            camera.anchor = CameraLayout::nearestAnchor(*camera.customCenter);
            camera.customCenter.reset();
        });
    });
    connect(size_, &VSlider::valueEdited, this,
            [this](double value) { editCamera([value](CameraStyle& camera) { camera.size = value; }, Steps::mergedDrag); });
    connect(padding_, &VSlider::valueEdited, this, [this](double value) {
        editCamera([value](CameraStyle& camera) { camera.margin = value; }, Steps::mergedDrag);
    });
    connect(roundness_, &VSlider::valueEdited, this, [this](double value) {
        editCamera([value](CameraStyle& camera) { camera.roundness = value; }, Steps::mergedDrag);
    });
    return content;
}

QWidget* CameraPanel::makeBackgroundContent() {
    auto* content = new QWidget;
    auto* contentColumn = PanelParts::column(content, 10);
    QList<VChipGrid::Option> effectOptions;
    for (CameraStyle::BackgroundEffect effect : CameraStyle::kAllBackgroundEffects)
        effectOptions.append({static_cast<int>(effect), CameraStyle::displayName(effect), std::nullopt});
    effects_ = named(new VChipGrid(effectOptions, {}, 4, tr("Camera background"), content), "camera.background");
    contentColumn->addWidget(effects_);

    colourRow_ = new QWidget(content);
    auto* colourLine = new QHBoxLayout(colourRow_);
    colourLine->setContentsMargins(0, 0, 0, 0);
    colourLine->addWidget(new VLabel(tr("Background colour"), VLabel::Options{.size = 12}, colourRow_), 1);
    backgroundColour_ = named(new VColorWell(tr("Background colour"), colourRow_), "camera.backgroundColour");
    backgroundColour_->setTitleShown(false);
    backgroundColour_->setColor(CameraStyle::defaultBackgroundColor());
    colourLine->addWidget(backgroundColour_);
    contentColumn->addWidget(colourRow_);
    effectsHint_ = PanelParts::hint(tr("Blur, recolour or remove what's behind you, on this computer."), content);
    contentColumn->addWidget(effectsHint_);
    // Every effect but None finds the person by their face; while no face is found, the camera
    // shows as recorded.
    faceHint_ = PanelParts::hint(tr("Blur, Colour and Remove find you by your face: they work best while you face "
                                    "the camera."),
                                 content);
    contentColumn->addWidget(faceHint_);

    mirror_ = named(new VToggle(tr("Mirror"), {.label = VToggle::Label::row}, content), "camera.mirror");
    contentColumn->addWidget(mirror_);
    border_ = named(new VSlider(
                        tr("Border"), 0.004, 0, 0.012,
                        [](double value) { return QLocale().toString(value * 1000, 'f', 0); }, content),
                    "camera.border");
    contentColumn->addWidget(border_);

    connect(effects_, &VChipGrid::chosen, this, [this](const QVariant& value) {
        const auto effect = static_cast<CameraStyle::BackgroundEffect>(value.toInt());
        editCamera([effect](CameraStyle& camera) { camera.backgroundEffect = effect; });
    });
    connect(backgroundColour_, &VColorWell::colorEdited, this, [this](const RGBAColor& colour) {
        editCamera([colour](CameraStyle& camera) { camera.backgroundColor = colour; }, Steps::mergedDrag);
    });
    connect(mirror_, &QAbstractButton::clicked, this,
            [this](bool on) { editCamera([on](CameraStyle& camera) { camera.mirror = on; }); });
    connect(border_, &VSlider::valueEdited, this, [this](double value) {
        editCamera([value](CameraStyle& camera) { camera.borderWidth = value; }, Steps::mergedDrag);
    });
    return content;
}

double CameraPanel::shownRoundness(const CameraStyle& camera) {
    return camera.defaultLayout == Layout::sideBySide ? CameraLayout::splitCornerRadius(camera)
                                                      : CameraLayout::cornerRadius(camera);
}

void CameraPanel::editCamera(const std::function<void(CameraStyle&)>& change, Steps steps) {
    model_.edits().editLook(tr("Change look"), [&change](Look& look) { change(look.camera); },
                            steps == Steps::mergedDrag);
}

void CameraPanel::refresh() {
    const Project& project = model_.document().project();
    const CameraStyle& camera = project.look().camera;
    const bool hasCamera = project.media.camera.has_value();
    show_->setVisible(hasCamera);
    noCameraCard_->setVisible(!hasCamera);
    layoutCard_->setVisible(hasCamera);
    backgroundCard_->setVisible(hasCamera);
    const bool bubble = camera.defaultLayout == Layout::pictureInPicture;
    shapeCard_->setVisible(hasCamera && (bubble || camera.defaultLayout == Layout::sideBySide));
    if (!hasCamera) return;

    show_->setChecked(camera.visible);
    layoutText_->setText(tr("Layout: %1").arg(TimelineTexts::layoutName(camera.defaultLayout)));
    bubbleControls_->setVisible(bubble);
    shapes_->setSelection(static_cast<int>(camera.shape));
    position_->setSelected(camera.customCenter ? std::nullopt : std::optional(camera.anchor));
    customRow_->setVisible(camera.customCenter.has_value());
    size_->setValue(camera.size);
    padding_->setValue(camera.margin);
    roundness_->setVisible(!bubble || camera.shape != Shape::circle);
    roundness_->setValue(shownRoundness(camera));
    effects_->setSelection(static_cast<int>(camera.backgroundEffect));
    colourRow_->setVisible(camera.backgroundEffect == CameraStyle::BackgroundEffect::color);
    backgroundColour_->setColor(camera.backgroundColor);
    mirror_->setChecked(camera.mirror);
    border_->setValue(camera.borderWidth);
}

} // namespace vistrel
