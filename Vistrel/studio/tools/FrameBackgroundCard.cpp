#include "Vistrel/studio/tools/FollowEditor.h"
#include "Vistrel/studio/tools/FrameBackgroundCard.h"

#include "Vistrel/design/controls/PanelParts.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VChipGrid.h"
#include "Vistrel/design/controls/VColorWell.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VSlider.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/looks/BackgroundPresetGrid.h"
#include "Vistrel/looks/WallpaperPicker.h"
#include "Vistrel/studio/sheets/PictureFileDialog.h"

#include "VistrelCore/library/Wallpaper.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QVBoxLayout>

#include <cmath>

namespace vistrel {
namespace {

using Kind = FrameBackgroundCard::Kind;

QList<VChipGrid::Option> kindOptions() {
    return {{int(Kind::wallpaper), FrameBackgroundCard::tr("Wallpaper"), std::nullopt},
            {int(Kind::gradient), FrameBackgroundCard::tr("Gradient"), std::nullopt},
            {int(Kind::colour), FrameBackgroundCard::tr("Colour"), std::nullopt},
            {int(Kind::image), FrameBackgroundCard::tr("Image"), std::nullopt},
            {int(Kind::none), FrameBackgroundCard::tr("None"), std::nullopt}};
}

QString degrees(double angle) {
    return QString::number(std::trunc(angle), 'f', 0) + QStringLiteral("°");
}

} // namespace

FrameBackgroundCard::FrameBackgroundCard(EditorModel& model, ImageChooser chooseImage, QWidget* parent)
    : QWidget(parent), model_(model), chooseImage_(std::move(chooseImage)) {
    setObjectName(QStringLiteral("studio.frame.background"));
    auto* content = new QWidget;
    auto* column = PanelParts::column(content, 10);
    kinds_ = new VChipGrid(kindOptions(), int(Kind::wallpaper), 5, tr("Background"), content);
    kinds_->setObjectName(QStringLiteral("studio.frame.kind"));
    column->addWidget(kinds_);

    wallpapers_ = new WallpaperPicker({.accent = VColor::violet, .idPrefix = QStringLiteral("studio.wallpaper"), .columns = 4},
                                      content);
    column->addWidget(wallpapers_);
    presets_ = new BackgroundPresetGrid(content);
    column->addWidget(presets_);

    gradient_ = new QWidget(content);
    auto* gradientColumn = PanelParts::column(gradient_, 10);
    auto* wells = new QHBoxLayout;
    wells->setContentsMargins(0, 0, 0, 0);
    from_ = new VColorWell(tr("From"), gradient_);
    from_->setObjectName(QStringLiteral("studio.frame.from"));
    to_ = new VColorWell(tr("To"), gradient_);
    to_->setObjectName(QStringLiteral("studio.frame.to"));
    wells->addWidget(from_, 0, Qt::AlignVCenter);
    wells->addSpacing(12);
    wells->addWidget(to_, 0, Qt::AlignVCenter);
    wells->addStretch(1);
    gradientColumn->addLayout(wells);
    angle_ = new VSlider(tr("Angle"), Background::kDefaultGradientAngle, 0, 360, degrees, gradient_);
    angle_->setObjectName(QStringLiteral("studio.frame.angle"));
    gradientColumn->addWidget(angle_);
    column->addWidget(gradient_);

    colour_ = new VColorWell(tr("Colour"), content);
    colour_->setObjectName(QStringLiteral("studio.frame.colour"));
    column->addWidget(colour_, 0, Qt::AlignLeft);

    image_ = new QWidget(content);
    auto* imageRow = new QHBoxLayout(image_);
    imageRow->setContentsMargins(0, 0, 0, 0);
    imageName_ = new VLabel(QString(), {.size = 12, .color = VColor::muted}, image_);
    imageName_->setObjectName(QStringLiteral("studio.frame.imageName"));
    imageRow->addWidget(imageName_, 1);
    replace_ = new VButton(tr("Replace…"), VButton::panel(), image_);
    replace_->setObjectName(QStringLiteral("studio.frame.replaceImage"));
    imageRow->addWidget(replace_);
    column->addWidget(image_);

    noneHint_ = PanelParts::hint(tr("No background: the recording fills the frame edge to edge."), content);
    column->addWidget(noneHint_);
    PanelParts::column(this, 0)->addWidget(PanelParts::card(tr("Background"), content, this));

    connect(kinds_, &VChipGrid::chosen, this, [this](const QVariant& value) { setKind(Kind(value.toInt())); });
    connect(wallpapers_, &WallpaperPicker::wallpaperSelected, this,
            [this](const QString& id) { setBackground(Background::wallpaper(id)); });
    connect(presets_, &BackgroundPresetGrid::chosen, this, [this](const Background& preset) { setBackground(preset); });
    connect(from_, &VColorWell::colorEdited, this,
            [this](const RGBAColor& color) { editGradient([&color](Background::Gradient& g) { g.from = color; }); });
    connect(to_, &VColorWell::colorEdited, this,
            [this](const RGBAColor& color) { editGradient([&color](Background::Gradient& g) { g.to = color; }); });
    connect(angle_, &VSlider::valueEdited, this,
            [this](double angle) { editGradient([angle](Background::Gradient& g) { g.angle = angle; }); });
    connect(colour_, &VColorWell::colorEdited, this,
            [this](const RGBAColor& color) { setBackground(Background::solid(color), Steps::merged); });
    connect(replace_, &QAbstractButton::clicked, this, &FrameBackgroundCard::chooseBackgroundImage);
    followEditor(this, model_, [this] { refresh(); });
}

Kind FrameBackgroundCard::kindOf(const Background& background) {
    return std::visit(
        [](const auto& value) {
            using V = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<V, Background::Solid>) return Kind::colour;
            else if constexpr (std::is_same_v<V, Background::Gradient>) return Kind::gradient;
            else if constexpr (std::is_same_v<V, Background::Image>) return Kind::image;
            else if constexpr (std::is_same_v<V, Background::Wallpaper>) return Kind::wallpaper;
            else return Kind::none;
        },
        background.value);
}

std::optional<QString> FrameBackgroundCard::askForImage(QWidget* parent) {
    return choosePictureFile(parent, tr("Choose a background image"));
}

Kind FrameBackgroundCard::kind() const {
    return kindOf(model_.document().project().look().background);
}

void FrameBackgroundCard::setKind(Kind kind) {
    if (kind == Kind::image) return chooseBackgroundImage();
    if (kind == this->kind() && kind != Kind::none) return;
    switch (kind) {
    case Kind::wallpaper: return setBackground(Background::wallpaper(Wallpaper::all().front().id));
    case Kind::gradient: return setBackground(Background::presets().front().background);
    case Kind::colour: return setBackground(Background::solid(RGBAColor::ink()));
    case Kind::image: return;
    case Kind::none:
        // Nothing behind the screen, so it fills the frame: no padding and square corners.
        model_.edits().editLook(tr("Change look"), [](Look& look) {
            look.background = Background::none();
            look.padding = 0;
            look.cornerRadius = 0;
        });
        return;
    }
}

void FrameBackgroundCard::chooseBackgroundImage() {
    const std::optional<QString> file = chooseImage_ ? chooseImage_(window()) : std::nullopt;
    // A file that is no readable picture would leave the video with a background it cannot draw.
    // Only regular files are opened, so a pipe cannot stall the window.
    if (file && !(QFileInfo(*file).isFile() && QImageReader(*file).canRead()))
        model_.session().setMessage(tr("Couldn't use that image: %1").arg(tr("this computer can't read it as a picture.")));
    else if (file)
        model_.media().setBackgroundImage(*file);
    refresh(); // the chips show the stored kind again after a cancelled choice
}

void FrameBackgroundCard::setBackground(const Background& background, Steps steps) {
    model_.edits().editLook(tr("Change look"), [&background](Look& look) { look.background = background; },
                            steps == Steps::merged);
}

void FrameBackgroundCard::editGradient(const std::function<void(Background::Gradient&)>& change) {
    const auto* current = std::get_if<Background::Gradient>(&model_.document().project().look().background.value);
    if (!current) return;
    Background::Gradient gradient = *current;
    change(gradient);
    setBackground(Background{gradient}, Steps::merged);
}

void FrameBackgroundCard::refresh() {
    const Background& background = model_.document().project().look().background;
    const Kind shown = kindOf(background);
    kinds_->setSelection(int(shown));
    wallpapers_->setVisible(shown == Kind::wallpaper);
    wallpapers_->setSelected(background.wallpaperID());
    presets_->setVisible(shown == Kind::gradient || shown == Kind::colour);
    presets_->setCurrent(background);
    gradient_->setVisible(shown == Kind::gradient);
    if (const auto* gradient = std::get_if<Background::Gradient>(&background.value)) {
        from_->setColor(gradient->from);
        to_->setColor(gradient->to);
        angle_->setValue(gradient->angle);
    }
    colour_->setVisible(shown == Kind::colour);
    if (const auto* solid = std::get_if<Background::Solid>(&background.value)) colour_->setColor(solid->color);
    image_->setVisible(shown == Kind::image);
    if (const auto* image = std::get_if<Background::Image>(&background.value))
        imageName_->setText(QFileInfo(image->path).fileName());
    noneHint_->setVisible(shown == Kind::none);
}

} // namespace vistrel
