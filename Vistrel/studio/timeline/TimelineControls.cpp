#include "Vistrel/studio/timeline/TimelineControls.h"

#include "Vistrel/design/controls/ClockText.h"
#include "Vistrel/design/controls/NamedActionsAccessible.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VLinkButton.h"
#include "Vistrel/design/symbols/SymbolView.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/VColor.h"
#include "Vistrel/editor/DurationLabel.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/state/StudioState.h"
#include "Vistrel/studio/timeline/TimelineGeometry.h"
#include "Vistrel/studio/timeline/TimelineTexts.h"
#include "Vistrel/studio/timeline/TimelineZoomSlider.h"

#include <QHBoxLayout>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QSlider>

#include <cmath>

namespace vistrel {
namespace {

constexpr double kZoomSliderScale = 1; // slider steps per point a second, so its value reads in points
constexpr std::array<double, 4> kPlaybackRates = {0.5, 1, 1.5, 2};

QString rateText(double rate) {
    return QLocale().toString(rate, 'g', 3) + QStringLiteral("×");
}

} // namespace

TimelineControls::TimelineControls(TimelineActions actions, View view, QWidget* parent)
    : QWidget(parent), actions_(actions), view_(std::move(view)) {
    setObjectName(QStringLiteral("timeline.controls"));
    setAccessibleName(tr("Timeline controls"));
    setFixedHeight(kHeight);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 0, 12, 0);
    row->setSpacing(7);
    EditorModel& model = actions.model;

    auto* split = new VButton(tr("Split"), VButton::topBar(VButton::TopBarRole::button, QStringLiteral("scissors")));
    split->setObjectName(QStringLiteral("timeline.split"));
    split->setToolTip(tr("Split the clip at the playhead (B). Click a clip to select it, then Delete it or change "
                         "its speed in Cut."));
    connect(split, &QAbstractButton::clicked, this, [&model] { model.timeline().split(); });
    row->addWidget(split);

    delete_ = new VButton(tr("Delete"), VButton::topBar(VButton::TopBarRole::button, QStringLiteral("trash")));
    delete_->setObjectName(QStringLiteral("timeline.delete"));
    connect(delete_, &QAbstractButton::clicked, this, [&model] { model.edits().deleteSelection(); });
    row->addWidget(delete_);

    VButton* trim = menuButton(tr("Trim"), QStringLiteral("timeline.selection"),
                               tr("Trim the start or end, or restore everything you cut"));
    trim->setObjectName(QStringLiteral("timeline.trim"));
    attachMenu(trim, &TimelineControls::fillTrimMenu);
    row->addWidget(trim);

    VButton* add =
        menuButton(tr("Add"), QStringLiteral("plus"), tr("Add a zoom, overlay, blur, layout change or scene at the playhead"));
    add->setObjectName(QStringLiteral("timeline.add"));
    attachMenu(add, &TimelineControls::fillAddMenu);
    row->addWidget(add);

    sparkles_ = new SymbolView(QStringLiteral("sparkles"), 11, VColor::gold);
    sparkles_->hide();
    row->addWidget(sparkles_);
    status_ = new VLabel({}, VLabel::Options{.size = 12, .color = VColor::muted});
    status_->setObjectName(QStringLiteral("timeline.status"));
    status_->setMinimumWidth(40);
    row->addWidget(status_, 1);
    confirm_ = new VLinkButton({});
    confirm_->setObjectName(QStringLiteral("timeline.status.confirm"));
    cancel_ = new VLinkButton({});
    cancel_->setObjectName(QStringLiteral("timeline.status.cancel"));
    row->addWidget(confirm_);
    row->addWidget(cancel_);
    // The status slot's two links act on what it shows: the assistant's proposal first, then
    // the pause proposal, then the range selection.
    connect(confirm_, &QAbstractButton::clicked, this, [this, &model] {
        if (const std::optional<QUuid> entry = proposalEntry())
            actions_.studio.assistant().apply(*entry, model);
        else
            model.timeline().removePauses();
    });
    connect(cancel_, &QAbstractButton::clicked, this, [this, &model] {
        if (const std::optional<QUuid> entry = proposalEntry())
            actions_.studio.assistant().cancel(*entry, model);
        else if (model.session().pauseProposal())
            model.session().setPauseProposal(std::nullopt);
        else
            model.session().setRangeSelection(std::nullopt);
    });
    row->addSpacing(6);

    VButton* toStart = iconButton(QStringLiteral("backward.end.fill"), tr("To start"), tr("Go to start"));
    toStart->setObjectName(QStringLiteral("timeline.toStart"));
    connect(toStart, &QAbstractButton::clicked, this, [&model] { model.playback().seek(0); });
    row->addWidget(toStart);
    play_ = iconButton(QStringLiteral("play.fill"), tr("Play"), tr("Play / pause (Space)"));
    play_->setObjectName(QStringLiteral("timeline.play"));
    connect(play_, &QAbstractButton::clicked, this, [&model] { model.playback().togglePlayback(); });
    row->addWidget(play_);
    VButton* toEnd = iconButton(QStringLiteral("forward.end.fill"), tr("To end"), tr("Go to end"));
    toEnd->setObjectName(QStringLiteral("timeline.toEnd"));
    connect(toEnd, &QAbstractButton::clicked, this, [this, &model] { model.playback().seek(view_.duration()); });
    row->addWidget(toEnd);

    timecode_ = new VLabel({}, VLabel::Options{.size = 15, .family = ThemeFonts::Family::mono});
    timecode_->setObjectName(QStringLiteral("timeline.timecode"));
    length_ = new VLabel({}, VLabel::Options{.size = 12, .color = VColor::muted, .family = ThemeFonts::Family::mono});
    row->addWidget(timecode_);
    row->addWidget(length_);

    speed_ = new VButton({}, VButton::topBar(VButton::TopBarRole::button));
    speed_->setObjectName(QStringLiteral("timeline.playbackSpeed"));
    speed_->setToolTip(tr("Playback speed of the preview (the video itself doesn't change)"));
    connect(speed_, &QAbstractButton::clicked, this, [this] {
        QMenu menu(this);
        fillSpeedMenu(menu);
        menu.exec(speed_->mapToGlobal(QPoint(0, speed_->height())));
    });
    row->addWidget(speed_);
    row->addSpacing(6);

    VButton* fit = new VButton(tr("Fit"), VButton::topBar(VButton::TopBarRole::button, QStringLiteral("arrow.left.and.right")));
    fit->setObjectName(QStringLiteral("timeline.fit"));
    fit->setToolTip(tr("Fit the whole video in the timeline"));
    connect(fit, &QAbstractButton::clicked, this, [this] { view_.fit(); });
    row->addWidget(fit);

    zoom_ = new TimelineZoomSlider;
    zoom_->setObjectName(QStringLiteral("timeline.zoomSlider"));
    zoom_->setAccessibleName(tr("Timeline zoom"));
    zoom_->setToolTip(tr("Timeline zoom"));
    zoom_->setFixedWidth(100);
    zoom_->setRange(static_cast<int>(TimelineGeometry::kMinZoom * kZoomSliderScale),
                    static_cast<int>(TimelineGeometry::kMaxZoom * kZoomSliderScale));
    connect(zoom_, &QSlider::valueChanged, this, [this](int value) { view_.setZoom(value / kZoomSliderScale); });
    row->addWidget(zoom_);

    VButton* keys = iconButton(QStringLiteral("keyboard"), tr("Keyboard shortcuts"), tr("Keyboard shortcuts (Ctrl+/)"));
    keys->setObjectName(QStringLiteral("timeline.shortcuts"));
    StudioState& studio = actions.studio;
    connect(keys, &QAbstractButton::clicked, this, [&studio] { studio.setSheet(StudioSheet::shortcuts); });
    row->addWidget(keys);
    refresh();
}

VButton* TimelineControls::iconButton(const QString& symbol, const QString& name, const QString& help) {
    auto* button = new VButton(name, VButton::topBar(VButton::TopBarRole::button, symbol));
    button->setTopBarFlags({.ghost = true, .iconOnly = true});
    button->setToolTip(help);
    button->setAccessibleName(name);
    return button;
}

VButton* TimelineControls::menuButton(const QString& text, const QString& symbol, const QString& help) {
    auto* button = new VButton(text, VButton::topBar(VButton::TopBarRole::button, symbol));
    button->setTopBarFlags({.ghost = true});
    button->setToolTip(help);
    return button;
}

void TimelineControls::attachMenu(VButton* button, void (TimelineControls::*fill)(QMenu&)) {
    auto* menu = new QMenu(this);
    (this->*fill)(*menu);
    // A popup is no child of the application for assistive technologies, so its items are the
    // button's own actions too.
    exposeNamedActions(button);
    button->addActions(menu->actions());
    connect(button, &QAbstractButton::clicked, this,
            [button, menu] { menu->exec(button->mapToGlobal(QPoint(0, button->height()))); });
}

void TimelineControls::fillTrimMenu(QMenu& menu) {
    EditorModel& model = actions_.model;
    menu.addAction(tr("Trim start to playhead"), this, [&model] {
        model.edits().setTrimStart(model.document().sourceTime(model.playback().playhead()));
        model.playback().seek(0);
    });
    menu.addAction(tr("Trim end to playhead"), this, [&model] {
        model.edits().setTrimEnd(model.document().sourceTime(model.playback().playhead()));
    });
    menu.addAction(tr("Reset trim"), this, [&model] { model.edits().resetTrim(); });
    menu.addSeparator();
    menu.addAction(tr("Restore all cuts"), this, [&model] { model.edits().restoreCuts(tr("Restore all cuts")); });
}

void TimelineControls::fillAddMenu(QMenu& menu) {
    EditorModel& model = actions_.model;
    StudioState& studio = actions_.studio;
    ItemAdding& adding = model.adding();
    menu.addAction(tr("Zoom here (Z)"), this, [&adding] { adding.addZoom(); });
    menu.addAction(tr("Regenerate auto-zooms"), this, [&model] { model.edits().regenerateZooms(); });
    menu.addSeparator();
    menu.addAction(tr("Text label"), this, [&adding] { adding.addAnnotation(Annotation::Kind::text); });
    menu.addAction(tr("Arrow"), this, [&adding] { adding.addAnnotation(Annotation::Kind::arrow); });
    menu.addAction(tr("Box"), this, [&adding] { adding.addAnnotation(Annotation::Kind::box); });
    menu.addAction(tr("Spotlight"), this, [&adding] { adding.addAnnotation(Annotation::Kind::spotlight); });
    menu.addAction(tr("Prop…"), this, [&studio] { studio.setTab(StudioTab::props); });
    menu.addSeparator();
    menu.addAction(tr("Blur / redact area"), this, [&adding] { adding.addBlur(); });
    menu.addSeparator();
    for (LayoutSegment::Layout layout : {LayoutSegment::Layout::pictureInPicture, LayoutSegment::Layout::screenOnly,
                                         LayoutSegment::Layout::cameraOnly, LayoutSegment::Layout::sideBySide})
        menu.addAction(tr("Layout: %1").arg(TimelineTexts::layoutName(layout)), this,
                       [&adding, layout] { adding.addLayout(layout); });
    menu.addSeparator();
    menu.addAction(tr("Scene here"), this, [&model] { model.edits().addChapter(model.playback().playhead()); });
}

void TimelineControls::fillSpeedMenu(QMenu& menu) {
    EditorPlayback& playback = actions_.model.playback();
    for (double rate : kPlaybackRates) {
        QAction* item = menu.addAction(rateText(rate), this, [&playback, rate] { playback.setPlaybackRate(rate); });
        item->setCheckable(true);
        item->setChecked(playback.playbackRate() == rate);
    }
}

void TimelineControls::refresh() {
    EditorModel& model = actions_.model;
    const EditorSession& session = model.session();
    const bool anything = session.rangeSelection() || session.selection();
    delete_->setEnabled(anything);
    delete_->setToolTip(anything ? tr("Delete the selected range or item (Delete)")
                                 : tr("Nothing selected: click a clip or drag across the Video lane to select a "
                                      "range, or click a block, then Delete (Delete)"));
    status_->setAccessibleName({});
    status_->setToolTip({});
    // The slot names itself after what it shows, so scripts find the proposal's Apply and Cancel.
    const bool proposing = session.niloProposal().has_value();
    status_->setObjectName(proposing ? QStringLiteral("timeline.proposedCuts") : QStringLiteral("timeline.status"));
    confirm_->setObjectName(proposing ? QStringLiteral("timeline.proposal.apply") : QStringLiteral("timeline.status.confirm"));
    cancel_->setObjectName(proposing ? QStringLiteral("timeline.proposal.cancel") : QStringLiteral("timeline.status.cancel"));
    sparkles_->setVisible(session.niloProposal().has_value());
    if (const std::optional<NiloProposal>& proposal = session.niloProposal()) {
        status_->setText(proposalSummary(*proposal));
        status_->setColor(VColor::gold);
        status_->setAccessibleName(tr("%n proposed cuts", nullptr, int(proposal->shownCuts.size())) +
                                   QStringLiteral(", ") +
                                   tr("%n proposed zooms", nullptr, int(proposal->zoomsAdded.size())));
        status_->setToolTip(tr("Nothing has changed yet. Apply or cancel in the Nilo panel."));
        // Apply and Cancel only while the assistant still holds the proposal's entry.
        const bool actionable = proposalEntry().has_value();
        confirm_->setText(tr("Apply"));
        cancel_->setText(tr("Cancel"));
        confirm_->setVisible(actionable);
        cancel_->setVisible(actionable);
    } else if (const std::optional<PauseProposal>& pauses = session.pauseProposal()) {
        double total = 0;
        for (const TimeRange& range : pauses->ranges) total += range.duration();
        status_->setText(tr("%n pauses", nullptr, int(pauses->ranges.size())) + QStringLiteral(" · ") +
                         durationLabel(total) + tr(" in red"));
        status_->setColor(VColor::coral);
        confirm_->setText(tr("Remove"));
        cancel_->setText(tr("Cancel"));
        confirm_->show();
        cancel_->show();
    } else if (const std::optional<TimeRange>& range = session.rangeSelection()) {
        const bool clip = model.timeline().selectedRangeIsClip();
        status_->setText((clip ? tr("Clip ") : tr("Selected ")) + clockText(range->start, true) +
                         QStringLiteral("–") + clockText(range->end, true));
        status_->setColor(VColor::muted);
        confirm_->hide();
        cancel_->setText(tr("Clear"));
        cancel_->show();
    } else {
        status_->setText(tr("Drag across the timeline to select a range"));
        status_->setColor(VColor::muted);
        confirm_->hide();
        cancel_->hide();
    }
    const bool playing = model.playback().isPlaying();
    play_->setSymbol(playing ? QStringLiteral("pause.fill") : QStringLiteral("play.fill"));
    play_->setAccessibleName(playing ? tr("Pause") : tr("Play"));
    speed_->setText(rateText(model.playback().playbackRate()));
    speed_->setAccessibleName(tr("Playback speed"));
    refreshTimecode();
}

std::optional<QUuid> TimelineControls::proposalEntry() const {
    if (!actions_.model.session().niloProposal()) return std::nullopt;
    const NiloAssistant& assistant = actions_.studio.assistant();
    const std::optional<NiloPending>& pending = assistant.pending();
    if (!pending || !assistant.entry(pending->entryID)) return std::nullopt;
    return pending->entryID;
}

QString TimelineControls::proposalSummary(const NiloProposal& proposal) {
    QStringList parts{tr("Nilo preview")};
    if (!proposal.shownCuts.empty()) {
        double total = 0;
        for (const TimeRange& cut : proposal.shownCuts) total += cut.duration();
        parts << tr("%n cuts in red", nullptr, int(proposal.shownCuts.size())) + QStringLiteral(" · ") +
                     durationLabel(total);
    }
    const auto count = [](const std::vector<ZoomSegment>& zooms) { return int(zooms.size()); };
    if (count(proposal.zoomsAdded) > 0) parts << tr("%n zooms in gold", nullptr, count(proposal.zoomsAdded));
    if (count(proposal.zoomsRemoved) > 0) parts << tr("%n zooms removed", nullptr, count(proposal.zoomsRemoved));
    if (count(proposal.zoomsChanged) > 0) parts << tr("%n zooms shortened", nullptr, count(proposal.zoomsChanged));
    if (count(proposal.zoomsAngled) > 0)
        parts << tr("%n zoom angles in gold", nullptr, count(proposal.zoomsAngled));
    return parts.join(QStringLiteral(" · "));
}

void TimelineControls::refreshTimecode() {
    const double playhead = actions_.model.playback().playhead();
    const double duration = view_.duration();
    timecode_->setText(clockText(playhead, true));
    length_->setText(QStringLiteral("/ ") + clockText(duration));
    timecode_->setToolTip(timecodeHelp());
    timecode_->setAccessibleName(tr("Playhead"));
    timecode_->setAccessibleValue(tr("%1 of %2").arg(clockText(playhead), clockText(duration)));
}

QString TimelineControls::timecodeHelp() const {
    const Project& project = actions_.model.document().project();
    const std::size_t cuts = project.timeline.cuts.size();
    if (cuts == 0) return tr("Playhead / length");
    return tr("%n cuts", nullptr, int(cuts)) + QStringLiteral(" · ") +
           tr("%1 removed").arg(clockText(std::max(0.0, project.sourceDuration - view_.duration())));
}

void TimelineControls::showZoom(double pixelsPerSecond) {
    const QSignalBlocker quiet(zoom_);
    zoom_->setValue(static_cast<int>(std::lround(pixelsPerSecond * kZoomSliderScale)));
}

void TimelineControls::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ThemeContext::color(this, VColor::window));
}

} // namespace vistrel
