#include "Vistrel/studio/timeline/EditorTimelineView.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/VColor.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/editor/EditorPreview.h"
#include "Vistrel/studio/state/StudioState.h"
#include "Vistrel/studio/timeline/BlockLane.h"
#include "Vistrel/studio/timeline/CaptionsLane.h"
#include "Vistrel/studio/timeline/CardsLane.h"
#include "Vistrel/studio/timeline/LaneHeaders.h"
#include "Vistrel/studio/timeline/PlayheadLayer.h"
#include "Vistrel/studio/timeline/ScenesLane.h"
#include "Vistrel/studio/timeline/TimelineControls.h"
#include "Vistrel/studio/timeline/TimelineRuler.h"
#include "Vistrel/studio/timeline/VideoLane.h"

#include <QPainter>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <memory>

namespace vistrel {
namespace {

constexpr int kSidePadding = 12;
constexpr int kTopPadding = 4;
constexpr int kBottomPadding = 10;
constexpr int kHeaderGap = 10;
// How near the viewport's edge the playhead may come before the track scrolls after it.
constexpr double kFollowMargin = 24;

using SharedLanes = std::shared_ptr<const TimelineLanes>;
using SharedCards = std::shared_ptr<const std::vector<CardSpan>>;
using SharedMarks = std::shared_ptr<const TimelineProposalMarks>;

QScrollArea* bareScroller(QWidget* parent) {
    auto* scroller = new QScrollArea(parent);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->viewport()->setAutoFillBackground(false);
    scroller->setAutoFillBackground(false);
    return scroller;
}

} // namespace

EditorTimelineView::EditorTimelineView(EditorModel& model, StudioState& studio, TimelineMediaServices media,
                                       QWidget* parent)
    : QWidget(parent),
      model_(model),
      studio_(studio),
      blocks_(model),
      actions_{model, studio, blocks_},
      media_(std::make_unique<TimelineMedia>(std::move(media))) {
    setObjectName(QStringLiteral("timeline"));
    TimelineControls::View view{[this] { return duration(); }, [this] { fitZoom(); },
                                [this](double zoom) { setPixelsPerSecond(zoom); }};
    controls_ = new TimelineControls(actions_, std::move(view), this);

    body_ = bareScroller(this);
    body_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    body_->setWidgetResizable(true);
    bodyContent_ = new QWidget;
    bodyContent_->installEventFilter(this);
    body_->setWidget(bodyContent_);
    headers_ = new LaneHeaders(actions_, bodyContent_);
    track_ = bareScroller(bodyContent_);
    track_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    track_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A thin scroll bar that stands in the bottom padding, so the lanes with it fit the Studio's
    // fitted timeline height (330, or 298 when compact).
    track_->horizontalScrollBar()->setFixedHeight(kBottomPadding);
    track_->viewport()->installEventFilter(this);
    content_ = new QWidget;
    track_->setWidget(content_);
    connect(track_->horizontalScrollBar(), &QScrollBar::valueChanged, this, &EditorTimelineView::scrolled);
    // A stretch scrolled or zoomed into view gets its thumbnails ahead of the rest.
    connect(track_->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { media_->showStretch(model_.document().timeMap(), onScreen()); });

    ruler_ = new TimelineRuler(actions_, content_);
    scenes_ = new ScenesLane(actions_, content_);
    cards_ = new CardsLane(actions_, content_);
    video_ = new VideoLane(actions_, *media_, content_);
    zooms_ = new BlockLane(BlockLane::Kind::zooms, actions_, content_);
    layouts_ = new BlockLane(BlockLane::Kind::layouts, actions_, content_);
    overlays_ = new BlockLane(BlockLane::Kind::overlays, actions_, content_);
    captions_ = new CaptionsLane(actions_, content_);
    playhead_ = new PlayheadLayer(content_);

    EditorDocument& document = model.document();
    EditorSession& session = model.session();
    connect(&document, &EditorDocument::projectChanged, this, [this] {
        reloadThumbnails();
        refreshLanes();
    });
    connect(&model.playback(), &EditorPlayback::previewChanged, this, &EditorTimelineView::refreshLanes);
    connect(&model.playback(), &EditorPlayback::playheadChanged, this, [this] {
        refreshPlayhead();
        followPlayhead();
    });
    connect(&model.playback(), &EditorPlayback::playStateChanged, controls_, &TimelineControls::refresh);
    for (auto signal : {&EditorSession::selectionChanged, &EditorSession::rangeSelectionChanged,
                        &EditorSession::pauseProposalChanged, &EditorSession::assistantProposalChanged})
        connect(&session, signal, this, &EditorTimelineView::refreshLanes);
    connect(&model.jobs(), &JobManager::busyChanged, this, &EditorTimelineView::refreshLanes);
    connect(&studio, &StudioState::changed, this, &EditorTimelineView::refreshLanes);
    for (auto signal : {&TimelineMedia::thumbTimesChanged, &TimelineMedia::peaksChanged,
                        &TimelineMedia::hasNoAudioChanged})
        connect(media_.get(), signal, this, &EditorTimelineView::refreshLanes);

    reloadThumbnails();
    media_->loadPeaks(document.narrationURL());
    controls_->showZoom(pixelsPerSecond_);
    refreshLanes();
}

EditorTimelineView::~EditorTimelineView() = default;

double EditorTimelineView::duration() const {
    const std::optional<double> built = model_.environment().preview->builtDuration();
    return TimelineGeometry::usableDuration(built ? *built : model_.document().timeMap().outputDuration());
}

TimelineGeometry EditorTimelineView::geometry() const {
    return TimelineGeometry::make(duration(), pixelsPerSecond_, visibleWidth_, scrollStep_);
}

void EditorTimelineView::setPixelsPerSecond(double pixelsPerSecond) {
    const double zoom = std::clamp(pixelsPerSecond, TimelineGeometry::lowestZoom(duration(), visibleWidth_),
                                   TimelineGeometry::kMaxZoom);
    if (!std::isfinite(zoom) || zoom == pixelsPerSecond_) return;
    pixelsPerSecond_ = zoom;
    controls_->showZoom(zoom);
    refreshLanes();
    media_->showStretch(model_.document().timeMap(), onScreen());
}

void EditorTimelineView::fitZoom() {
    setPixelsPerSecond(TimelineGeometry::fittedZoom(duration(), visibleWidth_, pixelsPerSecond_));
}

void EditorTimelineView::reloadThumbnails() {
    EditorDocument& document = model_.document();
    const TimeMap map = document.timeMap();
    const QString file = document.screenRecordingURL();
    // Only a new cut of the recording, or another recording, needs new thumbnails.
    if (map.pieces() == thumbnailPieces_ && file == thumbnailFile_) return;
    thumbnailPieces_ = map.pieces();
    thumbnailFile_ = file;
    media_->loadThumbnails(file, map, onScreen());
    media_->loadPeaks(document.narrationURL());
}

TimeRange EditorTimelineView::onScreen() const {
    const double left = track_->horizontalScrollBar()->value();
    return {left / pixelsPerSecond_, (left + visibleWidth_) / pixelsPerSecond_};
}

void EditorTimelineView::refreshLanes() {
    EditorDocument& document = model_.document();
    const TimelineGeometry g = geometry();
    const TimeMap map = document.timeMap();
    const QHash<QUuid, QString> zoomTargets = model_.transcript().zoomTargets();
    const SharedLanes lanes = document.derived<SharedLanes>(QStringLiteral("timeline.lanes"), [&] {
        return std::make_shared<const TimelineLanes>(TimelineLanes::build(document.project(), map, zoomTargets));
    });
    const SharedCards cards = document.derived<SharedCards>(QStringLiteral("timeline.cardSpans"), [&] {
        return std::make_shared<const std::vector<CardSpan>>(document.project().cardSpans(map));
    });
    const EditorSession& session = model_.session();
    const SharedMarks marks = document.derived<SharedMarks>(
        QStringLiteral("timeline.proposal.%1").arg(session.niloProposalToken()), [&] {
            const std::optional<NiloProposal>& proposal = session.niloProposal();
            return std::make_shared<const TimelineProposalMarks>(
                TimelineProposalMarks::build(proposal ? &*proposal : nullptr, document.project(), map));
        });
    // What a pending pause removal and the assistant's proposal would cut, in that order.
    std::vector<TimeRange> red = model_.timeline().pauseProposalOutputRanges();
    red.insert(red.end(), marks->shownCuts.begin(), marks->shownCuts.end());
    const Project& project = document.project();
    const bool working = model_.jobs().busy().has_value() || studio_.working();
    const std::int64_t revision = document.revision();

    ruler_->setValue(g);
    scenes_->setValue({g, lanes->scenes, scenes_->value().active, red, working, revision});
    cards_->setValue({g, *cards, cards_->value().active, document.editingBlocked(), working});
    VideoLaneValue video{g,
                         revision,
                         red,
                         session.rangeSelection(),
                         model_.timeline().selectedRangeIsClip(),
                         media_->thumbTimes().size(),
                         media_->peaks().size(),
                         media_->hasNoAudio(),
                         map,
                         lanes->speeds,
                         lanes->cutMarkers,
                         lanes->splitMarkers};
    video_->setValue(std::move(video));
    const bool paused = project.zoomsPaused.value_or(false);
    zooms_->setValue({g, lanes->zooms, session.selection(), 1, paused, false, marks->zooms});
    layouts_->setValue({g, lanes->layouts, session.selection(), 1, false, project.media.camera.has_value()});
    overlays_->setValue({g, lanes->overlays, session.selection(), lanes->overlayRowCount, false, false});
    captions_->setValue({g, project.transcript.has_value(), project.captions.burnIn, CaptionsLane::summary(project),
                         working, revision, lanes->captionLines});
    headers_->setBusy(working);
    controls_->refresh();
    placeLanes();
    refreshActive();
    refreshPlayhead();
}

void EditorTimelineView::refreshActive() {
    const double playhead = model_.playback().playhead();
    std::optional<QUuid> scene;
    const std::vector<SceneSpan>& spans = scenes_->value().spans;
    for (auto span = spans.rbegin(); span != spans.rend(); ++span) {
        if (span->start <= playhead) {
            if (playhead < span->end) scene = span->id;
            break;
        }
    }
    if (scene != scenes_->value().active) {
        ScenesLaneValue value = scenes_->value();
        value.active = scene;
        scenes_->setValue(std::move(value));
    }
    std::optional<QString> card;
    for (const CardSpan& span : cards_->value().spans)
        if (span.range.contains(playhead)) {
            card = span.kind.identifier();
            break;
        }
    if (card != cards_->value().active) {
        CardsLaneValue value = cards_->value();
        value.active = card;
        cards_->setValue(std::move(value));
    }
}

void EditorTimelineView::refreshPlayhead() {
    playhead_->setX(ruler_->value().x(model_.playback().playhead()));
    refreshActive();
    controls_->refreshTimecode();
}

void EditorTimelineView::followPlayhead() {
    QScrollBar* bar = track_->horizontalScrollBar();
    const double x = playhead_->x();
    const double left = bar->value();
    const double margin = std::min(kFollowMargin, visibleWidth_ / 4);
    if (x > left + visibleWidth_ - margin)
        bar->setValue(static_cast<int>(std::ceil(x - visibleWidth_ + margin)));
    else if (x < left + margin)
        bar->setValue(static_cast<int>(std::floor(x - margin)));
}

void EditorTimelineView::placeLanes() {
    const TimelineGeometry& g = ruler_->value();
    const int width = static_cast<int>(std::ceil(g.trackWidth));
    const double row = ThemeMetrics::densityScaled(this, BlockLane::kRowHeight);
    std::vector<LaneHeaders::Row> rows;
    double y = 0;
    ruler_->setGeometry(0, 0, width, ruler_->height());
    y += ruler_->height() + kLaneSpacing;
    for (QWidget* lane : std::initializer_list<QWidget*>{scenes_, cards_, video_, zooms_, layouts_, overlays_, captions_}) {
        lane->setGeometry(0, static_cast<int>(y), width, lane->height());
        const double label = lane == overlays_ ? row : lane->height();
        rows.push_back({kTopPadding + y, double(lane->height()), label});
        y += lane->height() + kLaneSpacing;
    }
    const int height = static_cast<int>(y - kLaneSpacing);
    content_->resize(width, height);
    playhead_->setGeometry(0, 0, width, height);
    playhead_->raise();
    headers_->setRows(rows);
    track_->setFixedHeight(height + kBottomPadding);
    bodyContent_->setMinimumHeight(kTopPadding + height + kBottomPadding);
}

void EditorTimelineView::scrolled(int offset) {
    const double step = TimelineGeometry::scrollStepFor(offset);
    if (step == scrollStep_) return;
    scrollStep_ = step;
    refreshLanes();
}

void EditorTimelineView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const ResolvedTheme& theme = ThemeContext::of(this);
    painter.fillRect(rect(), VColor::window.color(theme.palette));
    const VColor rule = theme.highContrast ? VColor::lineStrong : VColor::line;
    painter.fillRect(QRect(0, TimelineControls::kHeight, width(), 1), rule.color(theme.palette));
}

void EditorTimelineView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    controls_->setGeometry(0, 0, width(), TimelineControls::kHeight);
    body_->setGeometry(0, TimelineControls::kHeight + 1, width(), std::max(0, height() - TimelineControls::kHeight - 1));
}

bool EditorTimelineView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize) {
        if (watched == bodyContent_) {
            const int left = kSidePadding + headers_->width() + kHeaderGap;
            headers_->setGeometry(kSidePadding, 0, headers_->width(), bodyContent_->height());
            track_->setGeometry(left, kTopPadding, std::max(0, bodyContent_->width() - left - kSidePadding),
                                track_->height());
        } else if (watched == track_->viewport()) {
            const double width = track_->viewport()->width();
            if (width != visibleWidth_) {
                visibleWidth_ = width;
                refreshLanes();
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool EditorTimelineView::event(QEvent* event) {
    // Lane heights follow the theme's density.
    if (event->type() == ThemeContext::themeChangedEvent()) {
        scenes_->restyle();
        cards_->restyle();
        video_->restyle();
        for (BlockLane* lane : {zooms_, layouts_, overlays_}) lane->restyle();
        captions_->restyle();
        refreshLanes();
    }
    return QWidget::event(event);
}

} // namespace vistrel
