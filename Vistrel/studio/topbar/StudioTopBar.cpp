#include "Vistrel/studio/topbar/StudioTopBar.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/VColor.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/assistant/NiloMicButton.h"
#include "Vistrel/studio/sheets/StudioFrameButton.h"
#include "Vistrel/studio/state/StudioState.h"
#include "Vistrel/studio/topbar/AskBox.h"
#include "Vistrel/studio/topbar/EditorTitle.h"
#include "Vistrel/studio/topbar/ExportSplitButton.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/studio/topbar/TopBarGroup.h"
#include "Vistrel/studio/topbar/TopBarTexts.h"
#include "Vistrel/studio/topbar/VersionTabs.h"
#include "VistrelCore/support/LabelledText.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>

namespace vistrel {
namespace {

VButton* iconButton(const QString& label, const QString& symbol, const QString& id,
                    TopBarStyles::ButtonFlags flags, QWidget* parent) {
    auto* button = new VButton(label, VButton::topBar(VButton::TopBarRole::button, symbol), parent);
    button->setObjectName(id);
    button->setTopBarFlags(flags);
    return button;
}

} // namespace

std::vector<StudioTopBar::Suggestion> StudioTopBar::suggestions() {
    return {{QStringLiteral("cutPauses"), tr("Cut pauses"), QStringLiteral("cut the pauses")},
            {QStringLiteral("short"), tr("Make a Short"), QStringLiteral("make it vertical for shorts")}};
}

bool StudioTopBar::showsChipsInline(double centreWidth, double chipsWidth) {
    return chipsWidth > 0 && centreWidth >= chipsWidth + chipsRoom;
}

StudioTopBar::StudioTopBar(EditorModel& model, StudioState& studio, QWidget* parent)
    : QWidget(parent), model_(model), studio_(studio) {
    setObjectName(QStringLiteral("studio.topBar"));
    setAccessibleName(tr("Top bar"));
    setFixedHeight(barHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 0, 12, 0);
    row->setSpacing(8);

    const TopBarStyles::ButtonFlags ghostIcon{.ghost = true, .iconOnly = true};
    VButton* hub = iconButton(tr("Hub"), QStringLiteral("square.grid.2x2"),
                              QStringLiteral("editor.library"), ghostIcon, this);
    hub->setAccessibleDescription(tr("Back to Vistrel Hub and your projects"));
    hub->setToolTip(tr("Back to Vistrel Hub and your projects (Ctrl+L)"));
    connect(hub, &QAbstractButton::clicked, this, &StudioTopBar::hubRequested);
    row->addWidget(hub);

    title_ = new EditorTitle(model_, this);
    row->addWidget(title_, 2);
    versions_ = new VersionTabs(model_, studio_, this);
    row->addWidget(versions_);

    centre_ = new QWidget(this);
    centre_->setObjectName(QStringLiteral("studio.centre"));
    centre_->setMinimumWidth(176);
    centre_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    centre_->installEventFilter(this);
    auto* centreRow = new QHBoxLayout(centre_);
    centreRow->setContentsMargins(0, 0, 0, 0);
    centreRow->setSpacing(8);
    ask_ = new AskBox(centre_);
    centreRow->addWidget(ask_, 1);
    auto* mic = new NiloMicButton(studio_.assistant().dictation(), NiloDictation::Field::askBox,
                                  [this] { return studio_.askText(); }, 24, centre_);
    mic->setObjectName(QStringLiteral("studio.ask.mic"));
    centreRow->addWidget(mic);
    connect(ask_, &AskBox::submitted, this, &StudioTopBar::submitAsk);
    connect(ask_->field(), &QLineEdit::textEdited, &studio_, &StudioState::setAskText);
    chips_ = new QWidget(centre_);
    chips_->setAccessibleName(tr("Suggestions"));
    auto* chipRow = new QHBoxLayout(chips_);
    chipRow->setContentsMargins(0, 0, 0, 0);
    chipRow->setSpacing(2); // 6 between the chips' shapes, less their focus room
    for (const Suggestion& suggestion : suggestions()) {
        auto* chip = new VButton(suggestion.title, VButton::topBar(VButton::TopBarRole::chip), chips_);
        chip->setObjectName(QStringLiteral("studio.ask.suggestion.") + suggestion.id);
        chip->setToolTip(tr("Ask Nilo: “%1”. You'll see a preview first.").arg(suggestion.title));
        chip->setAccessibleDescription(tr("Asks Nilo: “%1”").arg(suggestion.title));
        connect(chip, &QAbstractButton::clicked, this,
                [this, request = suggestion.request, title = suggestion.title] { send(request, title); });
        chipRow->addWidget(chip);
        chipButtons_.push_back(chip);
    }
    chips_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    centreRow->addWidget(chips_);
    centreRow->addStretch(0);
    row->addWidget(centre_, 1);

    auto* history = new QWidget(this);
    auto* historyRow = new QHBoxLayout(history);
    historyRow->setContentsMargins(0, 0, 0, 0);
    historyRow->setSpacing(0);
    undo_ = iconButton(tr("Undo"), QStringLiteral("arrow.uturn.backward"), QStringLiteral("studio.undo"),
                       ghostIcon, history);
    undo_->setToolTip(tr("Undo (Ctrl+Z)"));
    redo_ = iconButton(tr("Redo"), QStringLiteral("arrow.uturn.forward"), QStringLiteral("studio.redo"),
                       ghostIcon, history);
    redo_->setToolTip(tr("Redo (Shift+Ctrl+Z)"));
    connect(undo_, &QAbstractButton::clicked, &model_.document(), &EditorDocument::undo);
    connect(redo_, &QAbstractButton::clicked, &model_.document(), &EditorDocument::redo);
    historyRow->addWidget(undo_);
    historyRow->addWidget(redo_);
    row->addWidget(history);

    auto* tools = new TopBarGroup(2, 2, this);
    tools->setAccessibleName(tr("Tools"));
    const TopBarStyles::ButtonFlags grouped{.iconOnly = true, .grouped = true};
    crop_ = iconButton(tr("Crop"), QStringLiteral("crop"), QStringLiteral("studio.crop"), grouped, tools);
    connect(crop_, &QAbstractButton::clicked, this, [this] { model_.session().setCropEditing(!model_.session().cropEditing()); });
    auto* frame = new StudioFrameButton(model_, tools);
    polish_ = iconButton(tr("Polish"), QStringLiteral("wand.and.stars"), QStringLiteral("studio.polish"),
                         grouped, tools);
    polish_->setToolTip(
        labelledText(tr("One-click Polish"),
                     tr("tidy the take, brand it with your default brand kit (title, chapter and end cards) and "
                        "make every version it lists. You'll see the plan first; one Undo takes it all back.")));
    connect(polish_, &QAbstractButton::clicked, this, [this] { studio_.assistant().polish(model_); });
    share_ = iconButton(tr("Share"), QStringLiteral("link"), QStringLiteral("editor.share"), grouped, tools);
    share_->setToolTip(tr("Share link: upload and get a link to send"));
    connect(share_, &QAbstractButton::clicked, this, [this] { studio_.setSheet(StudioSheet::share); });
    for (VButton* tool : {crop_, static_cast<VButton*>(frame), polish_, share_})
        tools->row()->addWidget(tool);
    row->addWidget(tools);

    export_ = new ExportSplitButton(studio_, this);
    row->addWidget(export_);

    connect(&model_.document(), &EditorDocument::projectChanged, this, &StudioTopBar::refresh);
    connect(&model_.playback(), &EditorPlayback::previewChanged, this, &StudioTopBar::refresh);
    connect(&model_.document(), &EditorDocument::undoStateChanged, this, &StudioTopBar::refresh);
    connect(&model_.sync(), &PackageSync::stateChanged, this, &StudioTopBar::refresh);
    connect(&model_.jobs(), &JobManager::busyChanged, this, &StudioTopBar::refresh);
    connect(&model_.session(), &EditorSession::cropEditingChanged, this, &StudioTopBar::refresh);
    connect(&studio_, &StudioState::changed, this, &StudioTopBar::refresh);
    refresh();
}

VButton* StudioTopBar::button(const QString& objectName) const {
    return findChild<VButton*>(objectName);
}

bool StudioTopBar::chipsShown() const {
    return showsChipsInline(centreWidth_, chipsWidth_);
}

void StudioTopBar::refresh() {
    const TopBarTexts::Inputs inputs = TopBarTexts::read(model_);
    title_->setStatus(TopBarTexts::subtitle(inputs), TopBarTexts::detail(inputs),
                      TopBarTexts::saveState(inputs));
    const bool blocked = model_.document().editingBlocked();
    const bool occupied = studio_.working() || model_.jobs().busy().has_value();
    undo_->setEnabled(model_.document().canUndo());
    redo_->setEnabled(model_.document().canRedo());
    const bool cropping = model_.session().cropEditing();
    crop_->setTopBarFlags({.selected = cropping, .iconOnly = true, .grouped = true});
    crop_->setEnabled(cropping || !blocked);
    crop_->setAccessibleDescription(cropping ? tr("On") : tr("Off"));
    crop_->setToolTip(cropping
                          ? tr("Done cropping: drag the handles on the video, or set exact edges in Frame")
                          : tr("Crop the recording: handles appear on the video"));
    polish_->setEnabled(!blocked && !occupied);
    for (VButton* chip : chipButtons_)
        chip->setEnabled(!blocked && !occupied);
    if (ask_->field()->text() != studio_.askText()) ask_->field()->setText(studio_.askText());
}

void StudioTopBar::submitAsk() {
    const QString text = studio_.askText().isEmpty() ? ask_->field()->text() : studio_.askText();
    if (!text.trimmed().isEmpty()) send(text);
    studio_.setAskText(QString());
    ask_->field()->clear();
}

void StudioTopBar::send(const QString& request, const std::optional<QString>& label) {
    studio_.assistant().send(request, model_, label);
}

void StudioTopBar::measure() {
    const double centre = centre_->width();
    const double chips = chips_->sizeHint().width();
    if (centre == centreWidth_ && chips == chipsWidth_) return;
    centreWidth_ = centre;
    chipsWidth_ = chips;
    chips_->setVisible(chipsShown());
    ask_->setLongPlaceholder(centreWidth_ >= longPlaceholderWidth);
}

bool StudioTopBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == centre_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) measure();
    return QWidget::eventFilter(watched, event);
}

bool StudioTopBar::event(QEvent* event) {
    if (event->type() == ThemeContext::themeChangedEvent()) update();
    return QWidget::event(event);
}

void StudioTopBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const ResolvedTheme& theme = ThemeContext::of(this);
    const VColor& hairline = theme.highContrast ? VColor::lineStrong : VColor::line;
    const double width = theme.style.outlineWidth;
    painter.fillRect(QRectF(0, height() - width, this->width(), width), hairline.color(theme.palette));
}

} // namespace vistrel
