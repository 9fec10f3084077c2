#include "Vistrel/studio/tools/FollowEditor.h"
#include "Vistrel/studio/tools/LayoutPanel.h"

#include "Vistrel/design/controls/ClockText.h"
#include "Vistrel/design/controls/PanelParts.h"
#include "Vistrel/design/controls/VChipGrid.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VListRow.h"
#include "Vistrel/design/controls/VPanelHeader.h"
#include "Vistrel/design/controls/VSlider.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/timeline/TimelineTexts.h"
#include "Vistrel/studio/tools/LayoutAddButton.h"
#include "Vistrel/studio/tools/LayoutTemplateRow.h"
#include "Vistrel/studio/tools/ListRowButton.h"
#include "Vistrel/studio/tools/ScreenFramingCard.h"

#include "VistrelCore/look/LayoutTemplate.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace vistrel {
namespace {

using Layout = LayoutSegment::Layout;

struct LayoutChoice {
    Layout layout;
    const char* symbol;
};
constexpr std::array kLayouts = {LayoutChoice{Layout::pictureInPicture, "pip"},
                                 LayoutChoice{Layout::screenOnly, "desktopcomputer"},
                                 LayoutChoice{Layout::cameraOnly, "person.crop.square"},
                                 LayoutChoice{Layout::sideBySide, "rectangle.split.2x1"}};

bool isPortrait(AspectRatio aspect) {
    return aspect == AspectRatio::r9x16 || aspect == AspectRatio::r4x5;
}

template <typename T> T* named(T* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

} // namespace

LayoutPanel::LayoutPanel(EditorModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("studio.tool.panel.layout"));
    auto* column = PanelParts::column(this, 10);
    playheadText_ = named(new VLabel({}, VLabel::Options{.size = 12, .color = VColor::muted}), QStringLiteral("layout.from"));
    column->addWidget(new VPanelHeader(tr("Layout"), QStringLiteral("rectangle.3.group"), playheadText_, this));
    noCameraHint_ = PanelParts::hint(
        tr("This recording has no camera, so the screen fills the frame. Record with a camera to use these layouts."), this);
    column->addWidget(noCameraHint_);
    column->addWidget(new ScreenFramingCard(model_, this));
    wholeVideo_ = PanelParts::card(tr("Whole video"), makeWholeVideo(), this);
    column->addWidget(wholeVideo_);
    fromPlayhead_ = PanelParts::card(tr("Change layout from the playhead"), makeFromPlayhead(), this);
    column->addWidget(fromPlayhead_);
    column->addWidget(PanelParts::card(tr("Templates"), makeTemplates(), this));

    // Only the header follows the playhead; the rows hold output times of the project's map.
    connect(&model_.playback(), &EditorPlayback::playheadChanged, this, &LayoutPanel::showPlayhead);
    followEditor(this, model_, [this] { refresh(); });
}

QWidget* LayoutPanel::makeWholeVideo() {
    auto* content = new QWidget;
    auto* contentColumn = PanelParts::column(content, 10);
    QList<VChipGrid::Option> options;
    for (const LayoutChoice& choice : kLayouts)
        options.append({static_cast<int>(choice.layout), TimelineTexts::layoutName(choice.layout),
                        QString::fromLatin1(choice.symbol)});
    layouts_ = named(new VChipGrid(options, {}, 2, tr("Layout"), content), QStringLiteral("layout.whole"));
    contentColumn->addWidget(layouts_);
    // Both options' titles depend on the format, so the grid is made for each orientation.
    const auto makeSides = [this, content](bool vertical) {
        QList<VChipGrid::Option> sides;
        sides.append({1, vertical ? tr("Camera on top") : tr("Camera left"), std::nullopt});
        sides.append({0, vertical ? tr("Camera at bottom") : tr("Camera right"), std::nullopt});
        auto* grid = named(new VChipGrid(sides, {}, 2, tr("Camera side"), content), QStringLiteral("layout.cameraSide"));
        connect(grid, &VChipGrid::chosen, this, [this](const QVariant& value) {
            const bool first = value.toInt() == 1;
            editCamera([first](CameraStyle& camera) { camera.splitCameraFirst = first; });
        });
        return grid;
    };
    cameraSide_ = makeSides(false);
    auto* sidesPlace = new QVBoxLayout;
    sidesPlace->setContentsMargins(0, 0, 0, 0);
    sidesPlace->addWidget(cameraSide_);
    contentColumn->addLayout(sidesPlace);
    cameraShare_ = named(new VSlider(tr("Camera share"), 0.4, 0.2, 0.7, VSlider::percent, content),
                         QStringLiteral("layout.cameraShare"));
    contentColumn->addWidget(cameraShare_);
    contentColumn->addWidget(PanelParts::hint(tr("Used everywhere except where the Layout lane says otherwise."), content));

    connect(layouts_, &VChipGrid::chosen, this, [this](const QVariant& value) {
        const auto layout = static_cast<Layout>(value.toInt());
        editCamera([layout](CameraStyle& camera) { camera.defaultLayout = layout; });
    });
    connect(cameraShare_, &VSlider::valueEdited, this, [this](double value) {
        editCamera([value](CameraStyle& camera) { camera.splitRatio = value; }, true);
    });
    // Kept so refresh() can swap the grid when the format turns.
    sidesPlace_ = sidesPlace;
    makeSides_ = makeSides;
    return content;
}

QWidget* LayoutPanel::makeFromPlayhead() {
    auto* content = new QWidget;
    auto* contentColumn = PanelParts::column(content, 8);
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    for (const LayoutChoice& choice : kLayouts) {
        auto* button = new LayoutAddButton(choice.layout, content);
        button->setObjectName(QStringLiteral("layout.add.") + enumText(choice.layout));
        const Layout layout = choice.layout;
        connect(button, &QAbstractButton::clicked, this, [this, layout] { model_.adding().addLayout(layout); });
        row->addWidget(button, 1);
        addButtons_.push_back(button);
    }
    contentColumn->addLayout(row);
    segmentList_ = PanelParts::column(nullptr, 4);
    contentColumn->addLayout(segmentList_);
    return content;
}

QWidget* LayoutPanel::makeTemplates() {
    auto* content = new QWidget;
    auto* contentColumn = PanelParts::column(content, 6);
    for (const LayoutTemplate& layoutTemplate : LayoutTemplate::builtIn()) {
        auto* row = new LayoutTemplateRow(layoutTemplate, content);
        const QString id = layoutTemplate.id;
        connect(row, &QAbstractButton::clicked, this, [this, id] {
            const LayoutTemplate* chosen = LayoutTemplate::builtIn(id);
            if (!chosen) return;
            const LayoutTemplate applied = *chosen;
            model_.document().edit(tr("Apply “%1”").arg(applied.name),
                                   [&applied](Project& project) { project.applyTemplate(applied); });
        });
        contentColumn->addWidget(row);
        templates_.push_back(row);
    }
    contentColumn->addWidget(
        PanelParts::hint(tr("A template sets the format, layout and camera together and clears the Layout lane."), content));
    return content;
}

// Placement fields go through the look, so the current output version keeps them too.
void LayoutPanel::editCamera(const std::function<void(CameraStyle&)>& change, bool mergedDrag) {
    model_.edits().editLook(tr("Change look"), [&change](Look& look) { change(look.camera); }, mergedDrag);
}

void LayoutPanel::showPlayhead() {
    const QString time = clockText(model_.playback().playhead());
    playheadText_->setText(tr("from %1").arg(time));
    playheadText_->setAccessibleName(tr("From the playhead, %1").arg(time));
}

void LayoutPanel::showSegments() {
    const Project& project = model_.document().project();
    std::vector<LayoutSegment> segments = project.timeline.layouts;
    std::stable_sort(segments.begin(), segments.end(),
                     [](const LayoutSegment& a, const LayoutSegment& b) { return a.range.start < b.range.start; });
    const std::optional<Selection>& selection = model_.session().selection();
    const TimeMap map = model_.document().timeMap();
    PanelParts::clear(segmentList_);
    segmentRows_.clear();
    for (const LayoutSegment& segment : segments) {
        const double start = map.outputTime(segment.range.start);
        auto* time = new VLabel(clockText(start), VLabel::Options{.size = 11.5, .color = VColor::muted,
                                                                  .family = ThemeFonts::Family::mono});
        const bool selected = selection && selection->kind == Selection::Kind::layout && selection->id == segment.id;
        auto* row = new ListRowButton(QStringLiteral("rectangle.split.2x1"), VColor::muted,
                                      TimelineTexts::layoutName(segment.layout), selected, time);
        row->setObjectName(QStringLiteral("layout.segment"));
        const QUuid id = segment.id;
        connect(row, &QAbstractButton::clicked, this, [this, id, start] {
            model_.session().setSelection(Selection{Selection::Kind::layout, id});
            model_.playback().seek(start);
        });
        segmentList_->addWidget(row);
        segmentRows_.push_back(row);
    }
}

void LayoutPanel::refresh() {
    const Project& project = model_.document().project();
    const CameraStyle& camera = project.look().camera;
    const bool hasCamera = project.media.camera.has_value();
    const bool vertical = isPortrait(project.look().aspect);
    showPlayhead();
    noCameraHint_->setVisible(!hasCamera);
    wholeVideo_->setEnabled(hasCamera);
    fromPlayhead_->setEnabled(hasCamera);
    layouts_->setSelection(static_cast<int>(camera.defaultLayout));
    if (vertical != sidesVertical_) {
        sidesVertical_ = vertical;
        PanelParts::clear(sidesPlace_);
        cameraSide_ = makeSides_(vertical);
        sidesPlace_->addWidget(cameraSide_);
    }
    const bool split = camera.defaultLayout == Layout::sideBySide;
    cameraSide_->setVisible(split);
    cameraSide_->setSelection(camera.splitCameraFirst ? 1 : 0);
    cameraShare_->setVisible(split);
    cameraShare_->setValue(camera.splitRatio);
    for (LayoutAddButton* button : addButtons_)
        button->setArrangement(camera.splitCameraFirst, vertical);
    showSegments();
    for (LayoutTemplateRow* row : templates_)
        if (const LayoutTemplate* layoutTemplate = LayoutTemplate::builtIn(row->templateID()))
            row->setMatches(layoutTemplate->matches(project));
}

} // namespace vistrel
