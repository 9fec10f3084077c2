#include "Vistrel/studio/tools/ClipLookCard.h"

#include "Vistrel/design/controls/ClockText.h"
#include "Vistrel/design/controls/PanelParts.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VChipGrid.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VSlider.h"
#include "Vistrel/design/controls/VToggle.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/looks/WallpaperPicker.h"
#include "Vistrel/studio/tools/ClipLookTarget.h"
#include "Vistrel/studio/tools/DeviceFrameChoices.h"
#include "Vistrel/studio/tools/FollowEditor.h"
#include "Vistrel/studio/tools/ListRowButton.h"

#include <QVBoxLayout>

#include <algorithm>

namespace vistrel {
namespace {

using Shape = CameraStyle::Shape;

constexpr double kMaxPadding = 0.3;

QList<VChipGrid::Option> shapeOptions() {
    QList<VChipGrid::Option> options{{int(Shape::circle), ClipLookCard::tr("Circle"), std::nullopt},
                                     {int(Shape::roundedRect), ClipLookCard::tr("Rounded"), std::nullopt}};
    for (Shape shape : {Shape::square, Shape::r16x9, Shape::r3x2, Shape::r2x3, Shape::r9x16})
        options.append({int(shape), CameraStyle::displayName(shape), std::nullopt});
    return options;
}

} // namespace

ClipLookCard::ClipLookCard(EditorModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("cut.clipLookCard"));
    auto* content = new QWidget;
    auto* column = PanelParts::column(content, 8);
    hint_ = PanelParts::hint(tr("Split the video into clips (B) to give a clip its own wallpaper, padding, frame or "
                                "camera shape."),
                             content);
    column->addWidget(hint_);

    controls_ = new QWidget(content);
    auto* controlColumn = PanelParts::column(controls_, 10);
    controlColumn->addWidget(PanelParts::toggleRow(tr("Different look for this clip"),
                                                   tr("Cross-fades to this look while the clip plays, then back"),
                                                   toggle_, controls_));
    toggle_->setObjectName(QStringLiteral("studio.clipLook.toggle"));
    overrides_ = new QWidget(controls_);
    auto* overrideColumn = PanelParts::column(overrides_, 10);
    wallpaper_ = new WallpaperPicker({.idPrefix = QStringLiteral("studio.clipLook.wallpaper"), .columns = 4, .visibleRows = 3},
                                     overrides_);
    overrideColumn->addWidget(wallpaper_);
    padding_ = new VSlider(tr("Padding"), 0, 0, kMaxPadding, VSlider::percent, overrides_);
    padding_->setObjectName(QStringLiteral("studio.clipLook.padding"));
    overrideColumn->addWidget(padding_);
    frame_ = new VChipGrid(deviceFrameChoices(), int(DeviceFrame::none), 3, tr("Device frame"), overrides_);
    frame_->setObjectName(QStringLiteral("studio.clipLook.frame"));
    overrideColumn->addWidget(frame_);
    camera_ = new VChipGrid(shapeOptions(), int(Shape::circle), 4, tr("Camera shape"), overrides_);
    camera_->setObjectName(QStringLiteral("studio.clipLook.camera"));
    overrideColumn->addWidget(camera_);
    controlColumn->addWidget(overrides_);
    column->addWidget(controls_);

    rows_ = new QWidget(content);
    rowList_ = PanelParts::column(rows_, 2);
    column->addWidget(rows_);
    PanelParts::column(this)->addWidget(PanelParts::card(tr("This clip's look"), content, this));

    connect(toggle_, &QAbstractButton::clicked, this, [this](bool on) {
        if (on) {
            const Background background = model_.document().project().look().background;
            write([background](LookSegment& segment) { segment.background = background; });
        } else if (clip_) {
            if (const auto segment = ClipLookTarget::segmentOf(model_.document().project().timeline.looks, *clip_))
                remove(segment->id);
        }
        refresh(); // the switch shows the model's answer, also when it refused
    });
    connect(wallpaper_, &WallpaperPicker::wallpaperSelected, this, [this](const QString& id) {
        write([&id](LookSegment& segment) { segment.background = Background::wallpaper(id); });
    });
    connect(padding_, &VSlider::valueEdited, this, [this](double value) {
        write([value](LookSegment& segment) { segment.padding = value; }, Merge::coalescing);
    });
    connect(frame_, &VChipGrid::chosen, this, [this](const QVariant& value) {
        write([frame = DeviceFrame(value.toInt())](LookSegment& segment) { segment.deviceFrame = frame; });
    });
    connect(camera_, &VChipGrid::chosen, this, [this](const QVariant& value) {
        write([shape = Shape(value.toInt())](LookSegment& segment) { segment.cameraShape = shape; });
    });
    connect(&model_.playback(), &EditorPlayback::playheadChanged, this, &ClipLookCard::refresh);
    followEditor(this, model_, [this] { refresh(); });
}

void ClipLookCard::write(const std::function<void(LookSegment&)>& set, Merge merge) {
    if (!clip_) return;
    const TimeRange clip = *clip_;
    const int flags = merge == Merge::coalescing ? EditorDocument::coalescing : EditorDocument::noFlags;
    model_.document().edit(tr("Clip look"), flags, [&](Project& project) {
        LookSegment segment = ClipLookTarget::segmentOf(project.timeline.looks, clip).value_or(LookSegment(clip));
        set(segment);
        project.timeline.setLookSegment(segment);
    });
}

void ClipLookCard::remove(const QUuid& id) {
    model_.document().edit(tr("Remove clip look"), [&id](Project& project) {
        std::erase_if(project.timeline.looks, [&id](const LookSegment& segment) { return segment.id == id; });
    });
}

void ClipLookCard::refresh() {
    const Project& project = model_.document().project();
    const TimeMap map = model_.document().timeMap();
    clip_ = ClipLookTarget::currentClip(model_.document().clips(), map, model_.playback().playhead());
    hint_->setVisible(!clip_);
    controls_->setVisible(clip_.has_value());
    const std::optional<LookSegment> segment =
        clip_ ? ClipLookTarget::segmentOf(project.timeline.looks, *clip_) : std::nullopt;
    toggle_->setChecked(segment.has_value());
    overrides_->setVisible(segment.has_value());
    if (segment) {
        const Look look = segment->applied(project.look());
        wallpaper_->setSelected(look.background.wallpaperID());
        padding_->setValue(look.padding);
        frame_->setSelection(int(look.deviceFrame));
        camera_->setVisible(project.media.camera.has_value());
        camera_->setSelection(int(look.camera.shape));
    }

    PanelParts::clear(rowList_);
    for (const LookSegment& look : project.timeline.looks) {
        const double start = map.outputTime(look.range.start);
        VButton::Options options = VButton::panel();
        options.symbol = QStringLiteral("xmark.circle");
        auto* removeButton = new VButton(QString(), options);
        removeButton->setObjectName(QStringLiteral("studio.clipLook.remove"));
        removeButton->setToolTip(tr("Use the project's look again here"));
        removeButton->setAccessibleName(tr("Remove this clip's look"));
        auto* row = new ListRowButton(QStringLiteral("paintpalette"), VColor::violet,
                                      tr("Clip look %1–%2").arg(clockText(start), clockText(map.outputTime(look.range.end))),
                                      false, removeButton, rows_);
        row->setObjectName(QStringLiteral("studio.clipLook.row"));
        row->setToolTip(tr("Jump to this clip"));
        connect(row, &QAbstractButton::clicked, this, [this, start] { model_.playback().seek(start); });
        connect(removeButton, &QAbstractButton::clicked, this, [this, id = look.id] { remove(id); });
        rowList_->addWidget(row);
    }
    rows_->setVisible(!project.timeline.looks.empty());
}

} // namespace vistrel
