#include "Vistrel/shoteditor/ShotLookTab.h"

#include "Vistrel/design/controls/VChip.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/looks/BackgroundPresetGrid.h"
#include "Vistrel/looks/WallpaperPicker.h"
#include "Vistrel/shoteditor/ShotEditorModel.h"
#include "Vistrel/shoteditor/ShotMatchCard.h"
#include "Vistrel/shoteditor/ShotPanelParts.h"
#include "Vistrel/shoteditor/ShotTiltSection.h"
#include "Vistrel/shoteditor/ShotWatermarkSection.h"

#include "Render/shotimaging/ShotImaging.h"
#include "Render/shotimaging/ShotLayout.h"

#include <QVBoxLayout>

#include <algorithm>

namespace vistrel {

namespace {
bool hasBackground(const ShotLook& look) { return !(look.background == Background::none()); }
} // namespace

double ShotLookTab::pointScale(const Shot& shot, const ShotLook& look) {
    ShotLook flat = look;
    flat.padding = 0;
    const int side = int(ShotImaging::kMaxImageSide);
    const QSize pixels(std::clamp(shot.capture.pixelWidth, 1, side), std::clamp(shot.capture.pixelHeight, 1, side));
    const QSize canvas = ShotLayout::make(pixels, shot.capture.scale, shot.crop ? std::optional(shot.crop->rect) : std::nullopt,
                                          flat, 1)
                             .canvasSize;
    return std::max(1, std::min(canvas.width(), canvas.height()));
}

ShotLookTab::ShotLookTab(ShotEditorModel& model, std::shared_ptr<const BrandStore> brands, QWidget* parent)
    : QWidget(parent), model_(model) {
    using namespace ShotPanelParts;
    setObjectName(QStringLiteral("shot.look.tab"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(label(tr("Background"), this));
    none_ = new VChip(tr("None"), false, this);
    none_->setObjectName(QStringLiteral("shot.look.none"));
    none_->setAccessibleName(tr("Background: None"));
    connect(none_, &QAbstractButton::clicked, this, [this] { model_.setBackground(Background::none()); });
    column->addWidget(none_, 0, Qt::AlignLeft);
    presets_ = new BackgroundPresetGrid(this);
    connect(presets_, &BackgroundPresetGrid::chosen, this, [this](const Background& background) { model_.setBackground(background); });
    column->addWidget(presets_);
    column->addWidget(label(tr("Wallpapers"), this));
    wallpapers_ = new WallpaperPicker({.accent = VColor::gold, .idPrefix = QStringLiteral("shot.look.wallpaper"), .columns = 4,
                                       .visibleRows = 2},
                                      this);
    connect(wallpapers_, &WallpaperPicker::wallpaperSelected, this,
            [this](const QString& id) { model_.setBackground(Background::wallpaper(id)); });
    column->addWidget(wallpapers_);

    const auto points = [this](double value) { return whole(value * pointScale_); };
    padding_ = slider(model_, tr("Padding"), 0, 0.3, points, QStringLiteral("shot.look.padding"), this);
    connect(padding_, &VSlider::valueEdited, this, [this](double value) {
        model_.editLook(tr("Padding"), ShotEditorModel::Merge::allowed, [value](ShotLook& look) { look.padding = value; });
    });
    corners_ = slider(model_, tr("Corners"), 0, 0.06, points, QStringLiteral("shot.look.corners"), this);
    connect(corners_, &VSlider::valueEdited, this, [this](double value) {
        model_.editLook(tr("Corners"), ShotEditorModel::Merge::allowed, [value](ShotLook& look) { look.cornerRadius = value; });
    });
    shadow_ = slider(model_, tr("Shadow"), 0, 1, [](double value) { return whole(value * 100); },
                     QStringLiteral("shot.look.shadow"), this);
    connect(shadow_, &VSlider::valueEdited, this, [this](double value) {
        model_.editLook(tr("Shadow"), ShotEditorModel::Merge::allowed, [value](ShotLook& look) { look.shadow = value; });
    });
    for (VSlider* row : {padding_, corners_, shadow_}) column->addWidget(row);

    column->addWidget(label(tr("Size"), this));
    QList<VChipGroup::Option> sizeOptions;
    for (ShotSize size : {ShotSize::automatic, ShotSize::r16x9, ShotSize::r1x1, ShotSize::r4x5, ShotSize::r9x16})
        sizeOptions.append({QVariant(int(size)), size == ShotSize::automatic ? tr("Auto") : shotSizeTitle(size)});
    sizes_ = segment(sizeOptions, QVariant(), QStringLiteral("shot.look.size"), tr("Size"), this,
                     [](const QVariant& value) { return shotSizeTitle(ShotSize(value.toInt())); });
    connect(sizes_, &VChipGroup::selectionChanged, this, [this](const QVariant& value) {
        model_.editLook(tr("Size"), ShotEditorModel::Merge::never, [value](ShotLook& look) { look.size = ShotSize(value.toInt()); });
    });
    column->addWidget(sizes_);
    column->addWidget(label(tr("Frame"), this));
    frames_ = segment({{int(ShotFrame::window), tr("Window")},
                       {int(ShotFrame::macBook), QStringLiteral("Laptop")},
                       {int(ShotFrame::browser), tr("Browser")},
                       {int(ShotFrame::none), tr("None")}},
                      QVariant(), QStringLiteral("shot.look.frame"), tr("Frame"), this, [](const QVariant& value) {
                          switch (ShotFrame(value.toInt())) {
                          case ShotFrame::window: return QStringLiteral("Window");
                          case ShotFrame::macBook: return QStringLiteral("Laptop");
                          case ShotFrame::browser: return QStringLiteral("Browser");
                          case ShotFrame::none: return QStringLiteral("None");
                          }
                          return QString();
                      });
    connect(frames_, &VChipGroup::selectionChanged, this, [this](const QVariant& value) {
        model_.editLook(tr("Frame"), ShotEditorModel::Merge::never, [value](ShotLook& look) { look.frame = ShotFrame(value.toInt()); });
    });
    column->addWidget(frames_);
    tilt_ = new ShotTiltSection(model_, this);
    column->addWidget(tilt_);
    watermark_ = new ShotWatermarkSection(model_, std::move(brands), this);
    column->addWidget(watermark_);
    sameHint_ = hint(tr("Record a video and “Same look as” copies its wallpaper, padding and frame here."), this);
    column->addWidget(sameHint_);
    same_ = new ShotMatchCard(QStringLiteral("link"), QStringLiteral("shot.look.same"), this);
    connect(same_, &ShotMatchCard::activated, this, [this] {
        if (const ShotEditorModel::Recording* source = model_.sourceProject())
            model_.useLook(source->package.url, source->project);
    });
    column->addWidget(same_);
    connect(&model_, &ShotEditorModel::changed, this, &ShotLookTab::refresh);
    refresh();
}

void ShotLookTab::refresh() {
    const ShotLook look = model_.shownLook();
    pointScale_ = pointScale(model_.shot(), look);
    none_->setSelected(!hasBackground(look));
    presets_->setCurrent(look.background);
    wallpapers_->setSelected(look.background.wallpaperID());
    padding_->setValue(look.padding);
    corners_->setValue(look.cornerRadius);
    shadow_->setValue(look.shadow);
    padding_->setEnabled(hasBackground(look));
    padding_->setToolTip(hasBackground(look) ? tr("Room round the shot, in points") : tr("Pick a background to add padding"));
    corners_->setEnabled(look.frame == ShotFrame::window);
    shadow_->setEnabled(hasBackground(look) && look.frame != ShotFrame::none);
    {
        const QSignalBlocker quiet(sizes_);
        sizes_->setSelection(int(look.size));
    }
    {
        const QSignalBlocker quiet(frames_);
        frames_->setSelection(int(look.frame));
    }
    const ShotEditorModel::Recording* source = model_.sourceProject();
    sameHint_->setVisible(!source);
    same_->setVisible(source != nullptr);
    if (!source) return;
    same_->setTexts(tr("Same look as “%1”").arg(source->project.name),
                    tr("Uses the video's wallpaper, padding and frame so the shot matches."));
    same_->setChoices(ShotPanelParts::recordingChoices(model_, [this](const ShotEditorModel::Recording& recording) {
                          model_.useLook(recording.package.url, recording.project);
                      }),
                      tr("Same look as another project"));
}

} // namespace vistrel
