#include "Vistrel/shoteditor/ShotTiltSection.h"

#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VToggle.h"
#include "Vistrel/looks/AnglePad.h"
#include "Vistrel/shoteditor/ShotEditorModel.h"
#include "Vistrel/shoteditor/ShotMatchCard.h"
#include "Vistrel/shoteditor/ShotPanelParts.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>

namespace vistrel {

namespace {
ShotTilt shownTilt(const ShotEditorModel& model) {
    return model.shownLook().tilt.value_or(ShotTilt(AnglePosition::flat, ShotTilt::kDefaultDepth));
}
} // namespace

ShotTiltSection::ShotTiltSection(ShotEditorModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    using namespace ShotPanelParts;
    setObjectName(QStringLiteral("shot.tilt"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(label(tr("Tilt"), this));
    presets_ = new AnglePad(AnglePosition::flat, this);
    presets_->setAccessibleName(tr("Tilt presets"));
    connect(presets_, &AnglePad::picked, this, [this](AnglePosition position) {
        model_.editLook(tr("Tilt"), ShotEditorModel::Merge::never, [position](ShotLook& look) {
            ShotEditorModel::editTilt(look, [position](ShotTilt& tilt) {
                tilt.position = position;
                tilt.matchVideo = false;
            });
        });
    });
    column->addWidget(presets_, 0, Qt::AlignHCenter);
    depth_ = slider(model_, tr("Depth"), 0, 1, [](double value) { return whole(value * 100) + u'%'; },
                    QStringLiteral("shot.tilt.depth"), this);
    connect(depth_, &VSlider::valueEdited, this, [this](double value) {
        model_.editLook(tr("Tilt depth"), ShotEditorModel::Merge::allowed, [value](ShotLook& look) {
            ShotEditorModel::editTilt(look, [value](ShotTilt& tilt) {
                tilt.depth = value;
                tilt.matchVideo = false;
            });
        });
    });
    turn_ = slider(model_, tr("Turn"), -ShotTilt::kTurnLimitDegrees, ShotTilt::kTurnLimitDegrees,
                   [](double value) { return whole(value) + u'°'; }, QStringLiteral("shot.tilt.turn"), this);
    connect(turn_, &VSlider::valueEdited, this, [this](double value) {
        const double degrees = std::isfinite(value) ? double(std::lround(value)) : 0;
        model_.editLook(tr("Tilt turn"), ShotEditorModel::Merge::allowed, [degrees](ShotLook& look) {
            ShotEditorModel::editTilt(look, [degrees](ShotTilt& tilt) { tilt.turn = degrees; });
        });
    });
    column->addWidget(depth_);
    column->addWidget(turn_);
    auto* reflectionRow = new QHBoxLayout;
    reflectionRow->setSpacing(10);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(new VLabel(tr("Floor reflection"), {.size = 12.5, .weight = QFont::Medium}, this));
    texts->addWidget(new VLabel(tr("A soft reflection under the tilted shot."),
                                {.size = 12, .color = VColor::muted, .overflow = VLabel::Overflow::wrap}, this));
    reflectionRow->addLayout(texts, 1);
    reflection_ = new VToggle(tr("Floor reflection"), this);
    reflection_->setObjectName(QStringLiteral("shot.tilt.reflection"));
    connect(reflection_, &QAbstractButton::clicked, this, [this](bool on) {
        model_.editLook(tr("Floor reflection"), ShotEditorModel::Merge::never, [on](ShotLook& look) {
            ShotEditorModel::editTilt(look, [on](ShotTilt& tilt) { tilt.reflection = on; });
        });
    });
    reflectionRow->addWidget(reflection_, 0, Qt::AlignTop);
    column->addLayout(reflectionRow);
    match_ = new ShotMatchCard(QStringLiteral("rotate.3d"), QStringLiteral("shot.tilt.matchVideo"), this);
    connect(match_, &ShotMatchCard::activated, this, [this] { model_.matchVideoAngle(); });
    column->addWidget(match_);
    column->addWidget(hint(tr("Tilt is part of the look, so PNG, Copy and Share all include it. Marks are edited flat on "
                              "the other tabs."),
                           this));
    connect(&model_, &ShotEditorModel::changed, this, &ShotTiltSection::refresh);
    refresh();
}

void ShotTiltSection::refresh() {
    const ShotTilt tilt = shownTilt(model_);
    presets_->setSelected(tilt.position);
    depth_->setValue(tilt.depth);
    depth_->setEnabled(tilt.position != AnglePosition::flat);
    turn_->setValue(tilt.turn);
    {
        const QSignalBlocker quiet(reflection_);
        reflection_->setChecked(tilt.reflection);
    }
    // Only a shot taken from a recording can take its angle; the card waits for the recordings.
    match_->setVisible(model_.shot().source.has_value());
    const std::optional<ZoomAngle> angle = model_.videoAngle();
    match_->setTexts(tr("Match video angle"),
                     angle ? tr("Uses the %1 angle from the video this shot came from.").arg(AnglePositions::title(angle->position).toLower())
                           : tr("The video this shot came from has no angled zooms yet."));
    match_->setEnabled(angle.has_value());
}

} // namespace vistrel
