#include "Vistrel/studio/story/StoryTab.h"

#include "Vistrel/design/controls/PanelSurface.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/editor/jobs/TranscriptionJob.h"
#include "Vistrel/studio/story/StorySceneView.h"
#include "Vistrel/studio/story/StoryText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>

namespace vistrel {
namespace {

constexpr double cutPausesSeconds = 1.2;

} // namespace

StoryTab::StoryTab(EditorModel& model, QWidget* parent)
    : QWidget(parent), model_(model), session_(&model.session()) {
    setObjectName(QStringLiteral("studio.story"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(10);

    auto* header = new QHBoxLayout();
    auto* title = new VLabel(tr("Story"), VLabel::Options{.size = 15, .weight = QFont::DemiBold}, this);
    title->setHeading(true);
    header->addWidget(title);
    header->addStretch(1);
    header->addWidget(new VLabel(tr("delete words to cut"), VLabel::Options{.size = 12, .color = VColor::muted}, this));
    more_ = new VButton(tr("More"), VButton::panel(), this);
    more_->setObjectName(QStringLiteral("story.more"));
    more_->setToolTip(tr("More transcript actions"));
    connect(more_, &QAbstractButton::clicked, this, &StoryTab::showMore);
    header->addWidget(more_);
    column->addLayout(header);

    selectionBar_ = new QWidget(this);
    auto* bar = new QHBoxLayout(selectionBar_);
    bar->setContentsMargins(8, 8, 8, 8);
    selectionCount_ = new VLabel(QString(), VLabel::Options{.size = 12}, selectionBar_);
    selectionCount_->setObjectName(QStringLiteral("story.selectionCount"));
    bar->addWidget(selectionCount_, 1);
    auto* remove = new VButton(tr("Delete"), VButton::panel(VButton::Kind::prominent), selectionBar_);
    remove->setObjectName(QStringLiteral("story.delete"));
    auto* restore = new VButton(tr("Restore"), VButton::panel(), selectionBar_);
    restore->setObjectName(QStringLiteral("story.restore"));
    connect(remove, &QAbstractButton::clicked, this, &StoryTab::deleteSelection);
    connect(restore, &QAbstractButton::clicked, this, &StoryTab::restoreSelection);
    bar->addWidget(remove);
    bar->addWidget(restore);
    column->addWidget(selectionBar_);

    scroll_ = PanelSurface::scrollArea(this);
    // The story's paper: a card that scrolls with the text.
    story_ = new PanelSurface({.radius = 12}, scroll_);
    scenes_ = new QVBoxLayout(story_);
    scenes_->setContentsMargins(11, 11, 11, 11);
    scenes_->setSpacing(12);
    scenes_->addStretch(1);
    scroll_->setWidget(story_);
    column->addWidget(scroll_, 1);

    auto* actions = new QHBoxLayout();
    actions->setSpacing(6);
    auto* pauses = new VButton(tr("Cut all pauses"), VButton::panel(), this);
    pauses->setObjectName(QStringLiteral("story.cutPauses"));
    connect(pauses, &QAbstractButton::clicked, this, [this] { model_.transcript().removeSilences(cutPausesSeconds); });
    auto* fillers = new VButton(tr("Remove fillers"), VButton::panel(), this);
    fillers->setObjectName(QStringLiteral("story.removeFillers"));
    connect(fillers, &QAbstractButton::clicked, this, [this] { model_.edits().removeFillers(); });
    actions->addWidget(pauses);
    actions->addWidget(fillers);
    actions->addStretch(1);
    column->addLayout(actions);
    auto* hint = new VLabel(tr("Click a word to jump there. Shift+click to select a run, then Delete to cut it from the video."),
                            VLabel::Options{.size = 12, .color = VColor::muted, .overflow = VLabel::Overflow::wrap}, this);
    column->addWidget(hint);

    empty_ = new QWidget(this);
    auto* emptyColumn = new QVBoxLayout(empty_);
    emptyColumn->setContentsMargins(24, 24, 24, 24);
    emptyColumn->setSpacing(12);
    emptyColumn->addStretch(1);
    auto* invitation = new VLabel(tr("Transcribe your narration on this computer, then edit the video like a document."),
                                  VLabel::Options{.color = VColor::muted, .overflow = VLabel::Overflow::wrap}, empty_);
    invitation->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    emptyColumn->addWidget(invitation);
    auto* transcribe = new VButton(tr("Transcribe"), VButton::panel(VButton::Kind::prominent), empty_);
    transcribe->setObjectName(QStringLiteral("story.transcribe"));
    connect(transcribe, &QAbstractButton::clicked, this, [this] { TranscriptionJob::start(model_); });
    emptyColumn->addWidget(transcribe, 0, Qt::AlignHCenter);
    emptyColumn->addStretch(1);
    column->addWidget(empty_, 1);
    jobButtons_ = {pauses, fillers, transcribe, more_};

    connect(&model_.document(), &EditorDocument::projectChanged, this, &StoryTab::rebuild);
    // The scene views draw the selection they are handed: a new one redraws them.
    connect(&model_.session(), &EditorSession::storySelectionChanged, this, &StoryTab::refreshSelection);
    connect(&model_.playback(), &EditorPlayback::playheadChanged, this, &StoryTab::refreshCurrent);
    connect(&model_.jobs(), &JobManager::busyChanged, this, &StoryTab::refreshBusy);
    rebuild();
    refreshBusy();
}

// The selection is the story's own: a later Delete elsewhere must not cut words no one sees.
void StoryTab::hideEvent(QHideEvent* event) {
    // A window torn down while shown hides its children after its model is gone.
    if (session_) session_->setStorySelection({});
    QWidget::hideEvent(event);
}

void StoryTab::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (stale_) {
        rebuild();
        return;
    }
    refreshCurrent();
    refreshSelection();
}

void StoryTab::tap(int index, bool shift) {
    if (index < 0 || std::size_t(index) >= words_.size()) return;
    if (shift && anchor_ && std::size_t(*anchor_) < words_.size()) {
        QSet<QUuid> run;
        for (int i = std::min(index, *anchor_); i <= std::max(index, *anchor_); ++i) run.insert(words_[std::size_t(i)].id);
        model_.session().setStorySelection(run);
        return;
    }
    anchor_ = index;
    model_.session().setStorySelection({words_[std::size_t(index)].id});
    if (const std::optional<double> at = model_.document().timeMap().keptOutputTime(words_[std::size_t(index)].start))
        model_.playback().seek(*at);
}

void StoryTab::deleteSelection() {
    model_.edits().editTranscript(tr("Edit transcript"), model_.session().storySelection(), true);
    model_.session().setStorySelection({});
}

void StoryTab::restoreSelection() {
    model_.edits().editTranscript(tr("Edit transcript"), model_.session().storySelection(), false);
    model_.session().setStorySelection({});
}

void StoryTab::rebuild() {
    // Laying out a long transcript takes a while: not for a tab no one sees.
    stale_ = !isVisible();
    if (stale_) return;
    const Project& project = model_.document().project();
    const bool transcribed = project.transcript.has_value();
    empty_->setVisible(!transcribed);
    scroll_->setVisible(transcribed);
    for (VButton* button : {jobButtons_[0], jobButtons_[1], more_}) button->setVisible(transcribed);
    std::vector<Transcript::Word> words = transcribed ? project.transcript->words : std::vector<Transcript::Word>{};
    const bool wordsChanged = words.size() != words_.size() ||
                              !std::equal(words.begin(), words.end(), words_.begin(),
                                          [](const auto& a, const auto& b) { return a.id == b.id; });
    words_ = std::move(words);
    if (wordsChanged) {
        anchor_.reset();
        model_.session().setStorySelection({});
    }
    const TimeMap timeMap = model_.document().timeMap();
    const std::vector<StoryText::Scene> scenes = StoryText::scenes(words_, project.meta.chapters);
    while (views_.size() > scenes.size()) {
        delete views_.back();
        views_.pop_back();
    }
    while (views_.size() < scenes.size()) {
        auto* view = new StorySceneView({[this](int word, bool shift) { tap(word, shift); },
                                         [this](double seconds) { model_.playback().seek(seconds); }},
                                        story_);
        scenes_->insertWidget(scenes_->count() - 1, view);
        views_.push_back(view);
    }
    const std::optional<int> current = StoryText::currentWord(words_, timeMap, model_.playback().playhead());
    sceneOfWord_.assign(words_.size(), 0);
    for (std::size_t i = 0; i < scenes.size(); ++i)
        for (int word : scenes[i].words) sceneOfWord_[std::size_t(word)] = i;
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        const StoryText::Scene& scene = scenes[i];
        const bool holdsCurrent = current && sceneOfWord_[std::size_t(*current)] == i;
        views_[i]->show(scene, &words_, StoryText::tokens(scene, words_, timeMap), timeMap.outputTime(scene.start),
                        holdsCurrent ? std::optional(words_[std::size_t(*current)].id) : std::nullopt,
                        model_.session().storySelection());
    }
    current_ = current;
    refreshSelection();
}

void StoryTab::refreshCurrent() {
    if (stale_ || !isVisible()) return;
    showCurrent(StoryText::currentWord(words_, model_.document().timeMap(), model_.playback().playhead()));
}

void StoryTab::showCurrent(std::optional<int> word) {
    if (word == current_) return;
    const auto viewOf = [this](std::optional<int> index) -> StorySceneView* {
        if (!index || std::size_t(*index) >= sceneOfWord_.size()) return nullptr;
        const std::size_t scene = sceneOfWord_[std::size_t(*index)];
        return scene < views_.size() ? views_[scene] : nullptr;
    };
    if (StorySceneView* before = viewOf(current_); before && before != viewOf(word)) before->setCurrent(std::nullopt);
    if (StorySceneView* now = viewOf(word)) now->setCurrent(words_[std::size_t(*word)].id);
    current_ = word;
}

// Shorter pauses, every word back, the text for the clipboard, a new transcription.
void StoryTab::showMore() {
    QMenu menu(this);
    QMenu* shorten = menu.addMenu(tr("Shorten pauses longer than…"));
    for (double seconds : {0.8, 1.2, 2.0, 3.0})
        shorten->addAction(tr("%1 s").arg(QLocale().toString(seconds)), this,
                           [this, seconds] { model_.transcript().removeSilences(seconds); });
    menu.addSeparator();
    menu.addAction(tr("Restore all words"), this, [this] {
        QSet<QUuid> all;
        for (const Transcript::Word& word : words_) all.insert(word.id);
        model_.edits().editTranscript(tr("Edit transcript"), all, false);
    });
    menu.addAction(tr("Copy text"), this, [this] {
        const std::optional<Transcript>& transcript = model_.document().project().transcript;
        QGuiApplication::clipboard()->setText(transcript ? transcript->text() : QString());
    });
    menu.addAction(tr("Transcribe again"), this, [this] { TranscriptionJob::start(model_); });
    menu.exec(more_->mapToGlobal(QPoint(0, more_->height())));
}

void StoryTab::refreshSelection() {
    if (stale_ || !isVisible()) return;
    const QSet<QUuid>& selection = model_.session().storySelection();
    for (StorySceneView* view : views_) view->setSelection(selection);
    const qsizetype count = selection.size();
    selectionBar_->setVisible(count > 0);
    selectionCount_->setText(tr("%n words selected", nullptr, int(count)));
    update();
}

void StoryTab::refreshBusy() {
    const bool busy = model_.jobs().busy().has_value();
    for (VButton* button : jobButtons_) button->setEnabled(!busy);
}

bool StoryTab::event(QEvent* event) {
    if (event->type() == ThemeContext::themeChangedEvent()) update();
    return QWidget::event(event);
}

void StoryTab::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), VColor::panel.color(ThemeContext::of(this).palette));
    if (!selectionBar_->isVisible()) return;
    painter.setRenderHint(QPainter::Antialiasing);
    const ResolvedTheme& theme = ThemeContext::of(this);
    painter.fillPath(ThemePainting::rounded(QRectF(selectionBar_->geometry()), ThemeMetrics::radius(theme, 10)),
                     VColor::violet.opacity(0.14).color(theme.palette));
}

} // namespace vistrel
