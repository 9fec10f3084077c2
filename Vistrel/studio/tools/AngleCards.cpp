#include "Vistrel/studio/tools/AngleCards.h"

#include "Vistrel/design/controls/ClockText.h"
#include "Vistrel/design/controls/PanelParts.h"
#include "Vistrel/design/controls/VChipGrid.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VSlider.h"
#include "Vistrel/design/controls/VToggle.h"
#include "Vistrel/design/symbols/SymbolView.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/looks/AnglePad.h"
#include "Vistrel/studio/tools/AnglePill.h"
#include "Vistrel/studio/tools/FollowEditor.h"

#include <QHBoxLayout>
#include <QLocale>
#include <QVBoxLayout>

namespace vistrel {
namespace {

constexpr std::array allTargets = {AngleEditing::Target::thisZoom, AngleEditing::Target::allZooms,
                                   AngleEditing::Target::wholeVideo};

QList<VChipGrid::Option> motionOptions() {
    QList<VChipGrid::Option> options;
    for (AngleMotion motion : AngleMotions::allCases)
        options.append({static_cast<int>(motion), AngleMotions::title(motion), std::nullopt});
    return options;
}

QList<VChipGrid::Option> targetOptions() {
    QList<VChipGrid::Option> options;
    for (AngleEditing::Target target : allTargets)
        options.append({static_cast<int>(target), AngleEditing::title(target), std::nullopt});
    return options;
}

QWidget* headingRow(AnglePill* pill, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(8);
    line->addWidget(new SymbolView(QStringLiteral("rotate.3d"), 14, VColor::gold, row));
    auto* title = new VLabel(AngleCards::tr("Angle"), {.size = 13, .weight = QFont::DemiBold}, row);
    title->setHeading(true);
    line->addWidget(title);
    line->addStretch(1);
    line->addSpacing(6);
    line->addWidget(pill);
    return row;
}

} // namespace

AngleCards::AngleCards(EditorModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    auto* column = PanelParts::column(this, 10);

    header_ = new VLabel({}, [](const ResolvedTheme& theme) {
        QFont font = ThemeFonts::labelFont(theme, 10, QFont::DemiBold);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 1.8);
        return font;
    }, VColor::faint, this);
    header_->setObjectName(QStringLiteral("zoom.angle.scope"));
    header_->setHeading(true);
    column->addWidget(header_);

    // The angle card.
    auto* angle = new QWidget;
    auto* angleColumn = PanelParts::column(angle, 10);
    pill_ = new AnglePill(angle);
    angleColumn->addWidget(headingRow(pill_, angle));
    auto* padRow = new QHBoxLayout;
    padRow->setSpacing(12);
    pad_ = new AnglePad(AnglePosition::flat, angle);
    padRow->addWidget(pad_, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    positionTitle_ = new VLabel({}, {.size = 13, .weight = QFont::DemiBold}, angle);
    positionSummary_ = new VLabel({}, {.size = 12, .color = VColor::muted, .overflow = VLabel::Overflow::wrap}, angle);
    texts->addWidget(positionTitle_);
    texts->addWidget(positionSummary_);
    texts->addStretch(1);
    padRow->addLayout(texts, 1);
    angleColumn->addLayout(padRow);
    depth_ = new VSlider(tr("Depth"), ZoomAngle::kDefaultDepth, 0, 1, VSlider::percent, angle);
    depth_->setObjectName(QStringLiteral("zoom.angle.depth"));
    angleColumn->addWidget(depth_);
    motion_ = new VChipGrid(motionOptions(), {}, 3, tr("Motion"), angle);
    motion_->setObjectName(QStringLiteral("zoom.angle.motion"));
    angleColumn->addWidget(motion_);
    leanRow_ = PanelParts::toggleRow(tr("Lean into the click"),
                                     tr("Tilts a little further toward the button you clicked, so the eye lands on it."),
                                     lean_, angle);
    lean_->setObjectName(QStringLiteral("zoom.angle.lean"));
    angleColumn->addWidget(leanRow_);
    auto* angleCard = PanelParts::card(std::nullopt, angle, this);
    angleCard->setObjectName(QStringLiteral("zoom.angle"));
    column->addWidget(angleCard);

    // The "Apply to" card.
    auto* apply = new QWidget;
    auto* applyColumn = PanelParts::column(apply, 10);
    targets_ = new VChipGrid(targetOptions(), {}, 3, tr("Apply to"), apply);
    targets_->setObjectName(QStringLiteral("zoom.angle.applyTo"));
    applyColumn->addWidget(targets_);
    targetHint_ = PanelParts::hint(tr("Select a zoom on the timeline to give it its own angle."), apply);
    applyColumn->addWidget(targetHint_);
    VToggle* vary = nullptr;
    applyColumn->addWidget(PanelParts::toggleRow(
        tr("Vary between zooms"),
        tr("Each new zoom picks a different nearby angle, so a long video doesn't feel repetitive."), vary, apply));
    vary_ = vary;
    vary_->setObjectName(QStringLiteral("zoom.angle.vary"));
    auto* applyCard = new VCard(VCard::panelLook(), VCardHeading{tr("Apply to"), QStringLiteral("square.3.layers.3d")},
                                this);
    applyCard->setContent(apply);
    column->addWidget(applyCard);

    // Nilo's hint.
    auto* nilo = new QWidget;
    auto* niloColumn = PanelParts::column(nilo, 6);
    auto* niloRow = new QHBoxLayout;
    niloRow->setSpacing(8);
    niloRow->addWidget(new SymbolView(QStringLiteral("sparkles"), 14, VColor::gold, nilo));
    niloRow->addWidget(new VLabel(QStringLiteral("Nilo"), {.size = 13, .weight = QFont::DemiBold}, nilo), 1);
    niloColumn->addLayout(niloRow);
    niloColumn->addWidget(PanelParts::hint(
        tr("Try “make the zooms feel 3D”, “tilt the zoom on Save from the left” or “flat zooms only”."),
        nilo));
    column->addWidget(PanelParts::card(std::nullopt, nilo, this));

    connect(pad_, &AnglePad::picked, this, [this](AnglePosition position) {
        commit([position](ZoomAngle& angle) { angle.position = position; }, std::nullopt, Merge::separate);
    });
    connect(depth_, &VSlider::valueEdited, this, [this](double value) {
        commit([value](ZoomAngle& angle) { angle.depth = value; }, tr("Angle depth"), Merge::withRecent);
    });
    connect(motion_, &VChipGrid::chosen, this, [this](const QVariant& value) {
        const auto motion = static_cast<AngleMotion>(value.toInt());
        commit([motion](ZoomAngle& angle) { angle.motion = motion; }, std::nullopt, Merge::separate);
    });
    connect(lean_, &QAbstractButton::clicked, this, [this](bool on) {
        commit([on](ZoomAngle& angle) { angle.leanIntoClick = on; }, std::nullopt, Merge::separate);
    });
    connect(targets_, &VChipGrid::chosen, this,
            [this](const QVariant& value) { chooseTarget(static_cast<Target>(value.toInt())); });
    connect(vary_, &QAbstractButton::clicked, this, [this](bool on) { model_.edits().editVaryAngles(on); });
    // A new selection drops the chosen target first, so the refresh that follows shows the default.
    connect(&model_.session(), &EditorSession::selectionChanged, this, [this] { chosen_.reset(); });
    followEditor(this, model_, [this] { refresh(); });
}

AngleCards::Target AngleCards::effectiveTarget() const {
    const Target target = chosen_.value_or(model_.angles().defaultAngleTarget());
    if (target == Target::thisZoom && !model_.angles().selectedZoom()) return model_.angles().defaultAngleTarget();
    return target;
}

QString AngleCards::headerText() const {
    const Target target = effectiveTarget();
    const std::optional<ZoomSegment> zoom = model_.angles().selectedZoom();
    if (target != Target::thisZoom || !zoom) return AngleEditing::title(target);
    const TimeMap map = model_.document().timeMap();
    return tr("Zoom · %1 – %2 · %3×")
        .arg(clockText(map.outputTime(zoom->range.start)), clockText(map.outputTime(zoom->range.end)),
             QLocale().toString(zoom->scale, 'f', 1));
}

bool AngleCards::detailsDisabled() const {
    const Target target = effectiveTarget();
    const ZoomAngle shown = model_.angles().angle(target);
    return shown.position == AnglePosition::flat &&
           (target == Target::thisZoom || !model_.document().project().look().angles.vary);
}

void AngleCards::commit(const std::function<void(ZoomAngle&)>& change, const std::optional<QString>& name,
                        Merge merge) {
    const Target target = effectiveTarget();
    const bool coalesce = merge == Merge::withRecent;
    if (target == Target::thisZoom) {
        const std::optional<ZoomSegment> zoom = model_.angles().selectedZoom();
        if (!zoom) return;
        model_.document().edit(name.value_or(tr("Zoom angle")),
                               coalesce ? EditorDocument::coalescing : EditorDocument::noFlags,
                               [&change, id = zoom->id](Project& project) {
                                   AngleEditing::applyAngle(project, change, id);
                               });
        return;
    }
    const QString fallback = target == Target::wholeVideo ? tr("Whole video angle") : tr("Zoom angles");
    model_.edits().editAngles(name.value_or(fallback), change, target, coalesce);
}

void AngleCards::chooseTarget(Target target) {
    if (target == Target::thisZoom && !model_.angles().selectedZoom()) {
        refresh(); // the chips go back to the target in effect
        return;
    }
    const Target current = effectiveTarget();
    chosen_ = target;
    model_.angles().switchAngleTarget(target, current);
    refresh();
}

void AngleCards::refresh() {
    const Target target = effectiveTarget();
    const ZoomAngle shown = model_.angles().angle(target);
    header_->setText(headerText().toUpper());
    pill_->setText(AnglePositions::title(shown.position));
    pad_->setSelected(shown.position);
    positionTitle_->setText(AnglePositions::title(shown.position));
    positionSummary_->setText(AnglePositions::summary(shown.position));
    depth_->setValue(shown.depth);
    motion_->setSelection(static_cast<int>(shown.motion));
    lean_->setChecked(shown.leanIntoClick);
    const bool disabled = detailsDisabled();
    depth_->setEnabled(!disabled);
    motion_->setEnabled(!disabled);
    leanRow_->setEnabled(!disabled);
    targets_->setSelection(static_cast<int>(target));
    targetHint_->setVisible(!model_.angles().selectedZoom());
    vary_->setChecked(model_.document().project().look().angles.vary);
}

} // namespace vistrel
