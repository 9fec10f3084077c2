#include "Vistrel/recording/hud/RecordingPill.h"

#include "Vistrel/design/art/LevelArc.h"
#include "Vistrel/design/art/MiniReactor.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/recording/hud/HUDButton.h"
#include "Vistrel/recording/hud/HUDChrome.h"
#include "Vistrel/recording/overlays/TakeCommands.h"
#include "Vistrel/recording/scripts/ScriptRunner.h"

#include <QContextMenuEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace vistrel {

namespace {

VLabel::FontRule labelFont(double size, QFont::Weight weight, double tracking) {
    return [=](const ResolvedTheme& theme) {
        QFont font = ThemeFonts::labelFont(theme, size, weight);
        font.setLetterSpacing(QFont::AbsoluteSpacing, tracking);
        return font;
    };
}

} // namespace

QString RecordingPill::timeText(double seconds) {
    const qint64 s = std::isfinite(seconds) && seconds > 0 ? qint64(std::min(seconds, 1e12)) : 0;
    if (s < 3600) return QString::asprintf("%02lld:%02lld", s / 60, s % 60);
    return QString::asprintf("%lld:%02lld:%02lld", s / 3600, (s / 60) % 60, s % 60);
}

RecordingPill::RecordingPill(RecordingController& recorder, ShortcutLabel shortcutLabel, ScriptRunner* scripts,
                             QWidget* parent)
    : QWidget(parent), recorder_(recorder), shortcutLabel_(std::move(shortcutLabel)), scripts_(scripts) {
    setObjectName(QStringLiteral("recordingPill"));
    setFixedSize(kSize);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* capsule = new QWidget(this);
    capsule->setFixedSize(kSize);
    column->addWidget(capsule);
    rows_ = new QStackedLayout(capsule);

    auto* live = new QWidget(capsule);
    auto* row = new QHBoxLayout(live);
    row->setContentsMargins(2, 0, 12, 0);
    row->setSpacing(10);
    dot_ = new MiniReactor(live);
    dot_->setFixedSize(56, 56);
    row->addWidget(dot_);
    auto* block = new QWidget(live);
    block->setObjectName(QStringLiteral("pill.timer"));
    block->setFixedWidth(84);
    auto* lines = new QVBoxLayout(block);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(0);
    state_ = new VLabel({}, labelFont(10, QFont::DemiBold, 2), VColor::coral, block);
    time_ = new VLabel({}, [](const ResolvedTheme&) { return HUDChrome::monoFont(22); }, HUDChrome::text, block);
    lines->addStretch();
    lines->addWidget(state_);
    lines->addWidget(time_);
    lines->addStretch();
    row->addWidget(block);
    meter_ = new LevelArc(live);
    meter_->setAccessibleName(tr("Mic level"));
    meter_->setGraphicsEffect(new QGraphicsOpacityEffect(meter_));
    row->addWidget(meter_);
    row->addStretch();

    controls_ = new QWidget(live);
    auto* controls = new QHBoxLayout(controls_);
    controls->setContentsMargins(0, 0, 0, 0);
    controls->setSpacing(10);
    pause_ = new HUDButton({.shape = HUDButton::Shape::capsule, .symbol = QStringLiteral("pause.fill")}, {}, controls_);
    pause_->setObjectName(QStringLiteral("pill.pause"));
    notes_ = new HUDButton({.shape = HUDButton::Shape::capsule, .text = tr("NOTES")}, {}, controls_);
    notes_->setObjectName(QStringLiteral("pill.notes"));
    discard_ = new HUDButton({.shape = HUDButton::Shape::capsule, .symbol = QStringLiteral("xmark")}, {}, controls_);
    discard_->setObjectName(QStringLiteral("pill.discard"));
    stop_ = new HUDButton({.shape = HUDButton::Shape::capsule, .text = tr("STOP")}, {}, controls_);
    stop_->setObjectName(QStringLiteral("pill.stop"));
    stop_->setFace(HUDButton::Face::stop);
    for (HUDButton* button : {pause_, notes_, discard_, stop_}) {
        // The pill's panel never takes the keyboard; its buttons take clicks only.
        button->setFocusPolicy(Qt::NoFocus);
        controls->addWidget(button);
    }
    row->addWidget(controls_);

    confirm_ = new QWidget(live);
    auto* confirm = new QHBoxLayout(confirm_);
    confirm->setContentsMargins(0, 0, 0, 0);
    confirm->setSpacing(10);
    confirm->addWidget(new VLabel(tr("DISCARD?"), labelFont(12, QFont::DemiBold, 1.5), VColor::coral, confirm_));
    yes_ = new HUDButton({.shape = HUDButton::Shape::capsule, .text = tr("YES")}, tr("Yes, discard this take"), confirm_);
    yes_->setObjectName(QStringLiteral("pill.discard.yes"));
    no_ = new HUDButton({.shape = HUDButton::Shape::capsule, .text = tr("NO")}, tr("No, keep recording"), confirm_);
    no_->setObjectName(QStringLiteral("pill.discard.no"));
    for (HUDButton* button : {yes_, no_}) {
        button->setFocusPolicy(Qt::NoFocus);
        confirm->addWidget(button);
    }
    confirm_->hide();
    row->addWidget(confirm_);
    rows_->addWidget(live);

    auto* saving = new QWidget(capsule);
    auto* savingRow = new QHBoxLayout(saving);
    savingRow->setContentsMargins(22, 0, 12, 0);
    savingRow->addWidget(new VLabel(tr("SAVING YOUR RECORDING…"), labelFont(13, QFont::DemiBold, 1.6), VColor::gold, saving));
    savingRow->addStretch();
    rows_->addWidget(saving);

    buildNotes();
    column->addWidget(notesPart_);

    connect(pause_, &QAbstractButton::clicked, this, [this] { TakeCommands::togglePause(recorder_); });
    connect(notes_, &QAbstractButton::clicked, this, [this] {
        recorder_.setShowTeleprompter(!recorder_.showTeleprompter);
        refresh();
    });
    connect(discard_, &QAbstractButton::clicked, this, &RecordingPill::askDiscard);
    connect(yes_, &QAbstractButton::clicked, this, [this] {
        setConfirming(false);
        TakeCommands::discard(recorder_);
    });
    connect(no_, &QAbstractButton::clicked, this, [this] { setConfirming(false); });
    connect(stop_, &QAbstractButton::clicked, this, [this] { TakeCommands::stop(recorder_, StopMethod::appWindow); });
    connect(&recorder_, &RecordingController::stateChanged, this, &RecordingPill::refresh);
    connect(&recorder_, &RecordingController::elapsedChanged, this, &RecordingPill::refresh);
    // The meter alone follows the microphone, 15 times a second.
    meterClock_.setInterval(1000 / 15);
    connect(&meterClock_, &QTimer::timeout, this, [this] { meter_->setLevel(recorder_.microphoneLevel()); });
    meterClock_.start();
    ThemeContext::follow(this, ThemeScope::matched);
    refresh();
    refreshNotes();
}

void RecordingPill::buildNotes() {
    notesPart_ = new QWidget(this);
    auto* notes = new QVBoxLayout(notesPart_);
    // In line with the status block's texts.
    notes->setContentsMargins(kNotesInset, 0, 16, 12);
    notes->setSpacing(6);
    warning_ = new VLabel({}, VLabel::Options{.size = 12, .weight = QFont::Medium, .color = VColor::coral,
                                              .overflow = VLabel::Overflow::wrap},
                          notesPart_);
    warning_->setObjectName(QStringLiteral("pill.keepUpWarning"));
    notes->addWidget(warning_);
    scriptRow_ = new QWidget(notesPart_);
    auto* script = new QHBoxLayout(scriptRow_);
    script->setContentsMargins(0, 0, 0, 0);
    script->setSpacing(10);
    scriptName_ = new VLabel({}, VLabel::Options{.size = 12, .color = HUDChrome::muted}, scriptRow_);
    script->addWidget(scriptName_, 1);
    stopScript_ = new HUDButton({.shape = HUDButton::Shape::capsule, .text = tr("STOP SCRIPT")},
                                tr("Stop the script and discard its take"), scriptRow_);
    stopScript_->setObjectName(QStringLiteral("pill.stopScript"));
    stopScript_->setAccessibleName(tr("Stop script"));
    stopScript_->setFocusPolicy(Qt::NoFocus);
    script->addWidget(stopScript_);
    notes->addWidget(scriptRow_);
    notesPart_->hide();
    connect(stopScript_, &QAbstractButton::clicked, this, [this] {
        if (scripts_) scripts_->cancel();
    });
    connect(&recorder_, &RecordingController::keepUpWarningChanged, this, &RecordingPill::refreshNotes);
    if (scripts_) connect(scripts_, &ScriptRunner::runningChanged, this, &RecordingPill::refreshNotes);
}

void RecordingPill::refreshNotes() {
    const TakeNotes notes = TakeNotes::of(recorder_, scripts_);
    if (notes == shownNotes_) return;
    shownNotes_ = notes;
    warning_->setText(notes.keepUpWarning.value_or(QString()));
    warning_->setAccessibleName(warning_->text());
    warning_->setHidden(!notes.keepUpWarning);
    scriptName_->setText(notes.script.value_or(QString()));
    scriptRow_->setHidden(!notes.script);
    notesPart_->setHidden(!notes.any());
    const QLayout* layout = notesPart_->layout();
    const int below = !notes.any() ? 0
                      : layout->hasHeightForWidth() ? layout->totalHeightForWidth(kSize.width())
                                                    : layout->totalSizeHint().height();
    setFixedSize(kSize.width(), kSize.height() + below);
    emit notesChanged();
}

bool RecordingPill::showsNotes() const {
    return !notesPart_->isHidden();
}

QString RecordingPill::warningText() const {
    return warning_->isHidden() ? QString() : warning_->text();
}

QString RecordingPill::label(HotKeys::Action action) const {
    return shortcutLabel_ ? shortcutLabel_(action) : QStringLiteral("—");
}

bool RecordingPill::showsSavingRow() const {
    return rows_->currentIndex() == 1;
}

QString RecordingPill::stateText() const {
    return state_->text();
}

QString RecordingPill::time() const {
    return time_->text();
}

void RecordingPill::refresh() {
    const RecordingController::Phase phase = recorder_.state().phase;
    rows_->setCurrentIndex(phase == RecordingController::Phase::finishing ? 1 : 0);
    const bool paused = phase == RecordingController::Phase::paused;
    const std::optional<double>& limit = recorder_.takeLimit;
    const bool gif = recorder_.takeKind == RecordingController::TakeKind::gif;
    dot_->setPaused(paused);
    state_->setText(paused ? tr("❚❚ PAUSED") : gif ? tr("● GIF") : tr("● REC"));
    state_->setColor(paused ? VColor::gold : VColor::coral);
    const double shown = limit ? std::max(*limit - recorder_.elapsed(), 0.0) : recorder_.elapsed();
    time_->setText(timeText(shown));
    time_->setColor(limit && *limit - recorder_.elapsed() <= 5 ? VColor::coral : HUDChrome::text);
    const QString spoken = gif     ? tr("Recording a GIF, %1 left").arg(timeText(shown))
                           : limit ? tr("Recording, %1 left").arg(timeText(shown))
                                   : (paused ? tr("Paused at %1") : tr("Recording, %1")).arg(timeText(shown));
    time_->parentWidget()->setAccessibleName(spoken);
    const bool muted = !recorder_.options.microphoneID;
    meter_->setAccessibleDescription(muted ? tr("Muted") : tr("%1 percent").arg(int(meter_->level() * 100)));
    static_cast<QGraphicsOpacityEffect*>(meter_->graphicsEffect())->setOpacity(muted ? 0.35 : 1);
    pause_->setSymbol(paused ? QStringLiteral("play.fill") : QStringLiteral("pause.fill"));
    pause_->setTip((paused ? tr("Resume (%1)") : tr("Pause (%1)")).arg(label(HotKeys::Action::togglePause)));
    notes_->setFace(recorder_.showTeleprompter ? HUDButton::Face::selected : HUDButton::Face::plain);
    notes_->setTip(recorder_.showTeleprompter ? tr("Hide notes") : tr("Show notes"));
    discard_->setTip(tr("Discard take (%1)").arg(label(HotKeys::Action::discard)));
    stop_->setToolTip(tr("Stop and edit (%1)").arg(label(HotKeys::Action::toggleRecording)));
    stop_->setAccessibleName(tr("Stop and save"));
}

void RecordingPill::askDiscard() {
    setConfirming(true);
    // Each press closes the question after 4 s on its own; a later press never extends it.
    QTimer::singleShot(kConfirmMs, this, [this] { setConfirming(false); });
}

void RecordingPill::setConfirming(bool confirming) {
    confirming_ = confirming;
    controls_->setVisible(!confirming);
    confirm_->setVisible(confirming);
}

void RecordingPill::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    QAction* restart = menu.addAction(tr("Restart take"));
    restart->setEnabled(TakeCommands::canRestart(recorder_));
    RecordingController* recorder = &recorder_;
    connect(restart, &QAction::triggered, this, [recorder] { TakeCommands::restart(*recorder); });
    menu.exec(event->globalPos());
}

void RecordingPill::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const ResolvedTheme& theme = ThemeContext::of(this);
    const QRectF bounds = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath capsule;
    // Taller with its notes, the pill keeps the round ends of its row.
    const double radius = std::min(bounds.height(), double(kSize.height())) / 2;
    capsule.addRoundedRect(bounds, radius, radius);
    HUDChrome::paintGlass(painter, capsule, bounds, theme, HUDChrome::Brackets::none,
                          ThemeContext::reduceTransparency(this));
}

} // namespace vistrel
