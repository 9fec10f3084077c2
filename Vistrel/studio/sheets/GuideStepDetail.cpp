#include "Vistrel/studio/sheets/GuideStepDetail.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VToggle.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/sheets/GuideShotView.h"
#include "Vistrel/studio/sheets/GuideShots.h"
#include "Vistrel/studio/sheets/GuideSteps.h"
#include "Vistrel/studio/sheets/GuideTextField.h"

#include "Render/shotimaging/ShotImaging.h"

#include <QHBoxLayout>
#include <QImageReader>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace vistrel {

GuideStepDetail::GuideStepDetail(EditorModel& model, GuideShots& shots, QWidget* parent)
    : QWidget(parent), model_(model), shots_(shots) {
    setMinimumWidth(420);
    pages_ = new QStackedLayout(this);
    auto* empty = new VLabel(tr("Select a step"), {.size = 13, .color = VColor::muted}, this);
    empty->setAlignment(Qt::AlignCenter);
    pages_->addWidget(empty);
    pages_->addWidget(makeStepPage());
    connect(&shots_, &GuideShots::shotChanged, this, [this](const QUuid& id) {
        if (step_ == id) showShot();
    });
}

QWidget* GuideStepDetail::makeStepPage() {
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* page = new QWidget(scroll);
    page->setAutoFillBackground(false);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(18, 18, 18, 18);
    column->setSpacing(12);

    heading_ = new VLabel(QString(), {.size = 11.5, .weight = QFont::DemiBold, .color = VColor::muted}, page);
    heading_->setHeading(true);
    column->addWidget(heading_);
    instruction_ = new GuideTextField(tr("Instruction"), 17, page);
    column->addWidget(instruction_);
    detail_ = new GuideTextField(tr("Extra detail (optional)"), 13, page);
    column->addWidget(detail_);
    connect(instruction_, &QTextEdit::textChanged, this, [this] {
        const QString text = instruction_->markup();
        editStep([&text](GuideStep& step) { step.title = text; }, true);
    });
    connect(detail_, &QTextEdit::textChanged, this, [this] {
        const QString text = detail_->markup();
        editStep([&text](GuideStep& step) { step.detail = text; }, true);
    });

    shot_ = new GuideShotView(page);
    column->addWidget(shot_);
    connect(shot_, &GuideShotView::rectangleDrawn, this, [this](const NRect& drawn) {
        const Project& project = model_.document().project();
        if (!step_ || !project.guide) return;
        const GuideStep* step = GuideSteps::find(*project.guide, *step_);
        if (!step) return;
        const NRect visible = GuideSteps::visibleRegion(*step, pictureAspect(*step, model_));
        const NRect rect = GuideSteps::redactionInPicture(drawn, visible);
        editStep([&rect](GuideStep& s) { s.redactions.push_back(rect); }, false);
    });

    auto* controls = new QHBoxLayout;
    controls->setSpacing(10);
    crop_ = new VToggle(tr("Crop around the action"), {.label = VToggle::Label::shown}, page);
    connect(crop_, &QAbstractButton::toggled, this, [this](bool on) {
        editStep([on](GuideStep& step) { step.zoomed = on; }, true);
    });
    controls->addWidget(crop_);
    controls->addStretch(1);
    redact_ = new VButton(tr("Redact"), VButton::Options{.kind = VButton::Kind::ghost, .size = VButton::Size::panel,
                                                         .symbol = QStringLiteral("eye.slash")},
                          page);
    redact_->setCheckable(true);
    redact_->setToolTip(tr("Drag over the screenshot to blur sensitive information"));
    redact_->setAccessibleDescription(tr("Then drag over the screenshot to blur sensitive information"));
    connect(redact_, &QAbstractButton::toggled, this, [this](bool on) {
        redact_->setKind(on ? VButton::Kind::primary : VButton::Kind::ghost);
        shot_->setRedacting(on);
        emit redactingChanged(on);
    });
    controls->addWidget(redact_);
    clear_ = new VButton(tr("Clear redactions"), VButton::panel(), page);
    connect(clear_, &QAbstractButton::clicked, this,
            [this] { editStep([](GuideStep& step) { step.redactions.clear(); }, false); });
    controls->addWidget(clear_);

    auto* frames = new QHBoxLayout;
    frames->setSpacing(8);
    auto* useFrame = new VButton(tr("Use frame at playhead"), VButton::panel(), page);
    connect(useFrame, &QAbstractButton::clicked, this, [this] {
        const double time = model_.document().sourceTime(model_.playback().playhead());
        editStep(
            [time](GuideStep& step) {
                step.time = time;
                step.image.reset();
            },
            false);
    });
    frames->addWidget(useFrame);
    auto* jump = new VButton(tr("Jump to step"), VButton::panel(), page);
    connect(jump, &QAbstractButton::clicked, this, [this] {
        const Project& project = model_.document().project();
        const GuideStep* step = step_ && project.guide ? GuideSteps::find(*project.guide, *step_) : nullptr;
        if (step) model_.playback().seek(model_.document().timeMap().outputTime(step->time));
    });
    frames->addWidget(jump);
    frames->addStretch(1);
    unhighlight_ = new VButton(tr("Remove highlight"), VButton::panel(), page);
    unhighlight_->setObjectName(QStringLiteral("guide.removeHighlight"));
    unhighlight_->setAccessibleDescription(tr("Takes the outline of the control off this step's screenshot"));
    connect(unhighlight_, &QAbstractButton::clicked, this,
            [this] { editStep([](GuideStep& step) { step.highlight.reset(); }, false); });
    frames->addWidget(unhighlight_);
    column->addStretch(1);
    scroll->setWidget(page);

    // The step's commands stay below the scrolled text and picture, in sight at every size.
    auto* pane = new QWidget(this);
    auto* paneColumn = new QVBoxLayout(pane);
    paneColumn->setContentsMargins(0, 0, 0, 0);
    paneColumn->setSpacing(0);
    paneColumn->addWidget(scroll, 1);
    auto* commands = new QVBoxLayout;
    commands->setContentsMargins(18, 10, 18, 14);
    commands->setSpacing(10);
    commands->addLayout(controls);
    commands->addLayout(frames);
    paneColumn->addLayout(commands);
    return pane;
}

double GuideStepDetail::pictureAspect(const GuideStep& step, const EditorModel& model) {
    // A step from a shot is cut from its own picture, whose shape may differ from the recording's.
    if (step.image)
        if (const auto file = ShotImaging::fileURL(*step.image, model.document().package().url)) {
            const QSize size = QImageReader(*file).size();
            if (size.width() > 0 && size.height() > 0) return double(size.width()) / size.height();
        }
    return model.document().project().capture.aspectRatio();
}

void GuideStepDetail::setStep(const std::optional<QUuid>& id) {
    if (step_ == id) return;
    step_ = id;
    // The fields show another step now: their texts are set, not edited.
    instruction_->blockSignals(true);
    detail_->blockSignals(true);
    instruction_->clear();
    detail_->clear();
    instruction_->blockSignals(false);
    detail_->blockSignals(false);
    refresh();
}

bool GuideStepDetail::redacting() const {
    return redact_->isChecked();
}

void GuideStepDetail::setRedacting(bool redacting) {
    redact_->setChecked(redacting);
}

void GuideStepDetail::refresh() {
    const Project& project = model_.document().project();
    const GuideStep* step = step_ && project.guide ? GuideSteps::find(*project.guide, *step_) : nullptr;
    pages_->setCurrentIndex(step ? 1 : 0);
    if (!step) return;
    const int number = int(step - project.guide->steps.data()) + 1;
    heading_->setText(tr("Step %1").arg(number));
    shot_->setAccessibleName(tr("Screenshot for step %1").arg(number));
    for (auto [field, text] : {std::pair{instruction_, step->title}, std::pair{detail_, step->detail}}) {
        field->blockSignals(true);
        field->setMarkup(text);
        field->blockSignals(false);
    }
    crop_->blockSignals(true);
    crop_->setChecked(step->zoomed);
    crop_->blockSignals(false);
    clear_->setVisible(!step->redactions.empty());
    unhighlight_->setVisible(step->highlight.has_value());
    shots_.request(*step, number);
    showShot();
}

void GuideStepDetail::showShot() {
    if (step_) shot_->setImage(shots_.image(*step_));
}

void GuideStepDetail::editStep(const std::function<void(GuideStep&)>& change, bool coalesce) {
    if (!step_) return;
    const QUuid id = *step_;
    model_.edits().editGuide(
        tr("Edit guide"),
        [&](Guide& guide) {
            if (GuideStep* step = GuideSteps::find(guide, id)) change(*step);
        },
        coalesce);
}

} // namespace vistrel
