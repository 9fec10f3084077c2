#include "Vistrel/editor/editing/TimelineEditing.h"

#include "Vistrel/editor/EditorModel.h"

#include "Vistrel/editor/DurationLabel.h"
#include "Vistrel/editor/EditorPreview.h"
#include "Vistrel/editor/NarrationLevels.h"

#include "VistrelCore/engine/PauseActivity.h"
#include "VistrelCore/engine/PauseFinder.h"
#include "VistrelCore/engine/ZoomEngine.h"

#include <QLocale>
#include <QPointer>

#include <cmath>

namespace vistrel {
namespace {

constexpr double splitMargin = 0.05;
constexpr double shortestRemovedPause = 0.05;
constexpr double shortestShownRange = 0.01;
constexpr double clipTolerance = 0.001;
constexpr double shortestSpeedRange = 0.05;

} // namespace

void TimelineEditing::findPauses(PausePreset preset) {
    if (refusedWhileBlocked()) return;
    // Only the newest search may publish: an older one that finishes later (its levels were
    // slower to read) would otherwise replace the proposal of the preset asked for last.
    const std::int64_t token = ++pauseSearchToken_;
    if (document().project().transcript && !document().project().transcript->words.empty()) {
        const PauseActivity activity = PauseActivity::windows(document().log());
        publishPauseSearch(preset, PauseFinder::find(document().project(), nullptr, preset, &activity), true);
        return;
    }
    const QPointer<EditorModel> owner(&model());
    model().environment().narrationLevels->levels(
        document().narrationURL(), [owner, token, preset](std::optional<AudioLevels> levels) {
            if (!owner) return;
            TimelineEditing& timeline = owner->timeline();
            if (timeline.document().isClosed() || timeline.pauseSearchToken_ != token) return;
            if (!levels) {
                timeline.session().setMessage(tr("This recording has no narration to find pauses in."));
                return;
            }
            const PauseActivity activity = PauseActivity::windows(timeline.document().log());
            timeline.publishPauseSearch(
                preset, PauseFinder::find(timeline.document().project(), &*levels, preset, &activity), false);
        });
}

void TimelineEditing::publishPauseSearch(PausePreset preset, const PauseSearch& search, bool fromTranscript) {
    if (search.ranges.empty()) {
        session().setPauseProposal(std::nullopt);
        const QString minimum = QLocale().toString(minimumPause(preset));
        QString text = tr("No pauses over %1 s left.").arg(minimum);
        if (search.skippedForActivity > 0)
            text = tr("No pauses over %1 s left. Skipped %2 where you were clicking or typing.")
                       .arg(minimum)
                       .arg(search.skippedForActivity);
        session().setMessage(text);
        return;
    }
    session().setPauseProposal(
        PauseProposal{preset, search.ranges, fromTranscript, search.skippedForActivity});
}

std::vector<TimeRange> TimelineEditing::pauseProposalOutputRanges() {
    const QString key = QStringLiteral("timeline.pauses.%1").arg(session().pauseProposalToken());
    return document().derived<std::vector<TimeRange>>(key, [this] {
        std::vector<TimeRange> ranges;
        if (!session().pauseProposal()) return ranges;
        const TimeMap map = document().timeMap();
        for (const TimeRange& range : session().pauseProposal()->ranges) {
            const double start = map.outputTime(range.start);
            const double end = std::max(start, map.outputTime(range.end));
            if (end - start > shortestShownRange) ranges.emplace_back(start, end);
        }
        return ranges;
    });
}

void TimelineEditing::removePauses() {
    if (!session().pauseProposal()) return;
    const std::vector<TimeRange> kept = PauseFinder::keptSourceRanges(document().timeMap());
    std::vector<TimeRange> ranges;
    for (const TimeRange& pause : session().pauseProposal()->ranges) {
        for (const TimeRange& part : kept) {
            if (part.end > pause.start && pause.end > part.start) {
                const TimeRange piece(std::max(pause.start, part.start), std::min(pause.end, part.end));
                if (piece.duration() > shortestRemovedPause) ranges.push_back(piece);
            }
        }
    }
    document().edit(tr("Remove pauses"), EditorDocument::retime, [&ranges](Project& project) {
        PauseFinder::appendSilenceCuts(ranges, project.timeline);
    });
    session().setPauseProposal(std::nullopt);
    double saved = 0;
    for (const TimeRange& range : ranges)
        saved += range.duration();
    session().setMessage(tr("%n pauses removed", nullptr, int(ranges.size())) + QStringLiteral(" \u00B7 ") +
                         tr("%1 saved").arg(durationLabel(saved)));
}

void TimelineEditing::split() {
    const TimeMap map = document().timeMap();
    const double source = map.sourceTime(playback().playhead());
    const TimeRange output = map.outputRange();
    const double duration = model().environment().preview->builtDuration().value_or(map.outputDuration());
    const bool inside = std::isfinite(duration) && duration > 0 &&
                        playback().playhead() > output.start + splitMargin &&
                        playback().playhead() < output.end - splitMargin &&
                        playback().playhead() < duration - splitMargin && !map.hold(playback().playhead());
    if (!inside) {
        session().setMessage(tr("Move the playhead into the video to split it."));
        return;
    }
    const std::vector<double>& splits = document().project().timeline.splits;
    if (std::any_of(splits.begin(), splits.end(),
                    [source](double s) { return std::abs(s - source) < splitMargin; }))
        return;
    document().edit(tr("Split"), [source](Project& project) { project.timeline.addSplit(source); });
    session().setRangeSelection(std::nullopt);
}

void TimelineEditing::selectClip(double outputTime) {
    if (document().timeMap().hold(outputTime)) {
        session().setRangeSelection(std::nullopt);
        return;
    }
    const std::vector<TimeRange> all = document().clips();
    if (all.size() < 2) {
        session().setRangeSelection(std::nullopt);
        return;
    }
    const auto found = std::find_if(all.begin(), all.end(), [outputTime](const TimeRange& c) {
        return c.start <= outputTime && outputTime < c.end;
    });
    session().setRangeSelection(found != all.end() ? *found : all.back());
    session().setSelection(std::nullopt);
}

bool TimelineEditing::selectedRangeIsClip() {
    if (!session().rangeSelection()) return false;
    const TimeRange range = *session().rangeSelection();
    const std::vector<TimeRange> all = document().clips();
    return std::any_of(all.begin(), all.end(), [&range](const TimeRange& c) {
        return std::abs(c.start - range.start) <= clipTolerance &&
               std::abs(c.end - range.end) <= clipTolerance;
    });
}

std::optional<double> TimelineEditing::selectedRangeSpeed() {
    if (!session().rangeSelection()) return std::nullopt;
    const TimeMap map = document().timeMap();
    const double middle =
        map.sourceTime((session().rangeSelection()->start + session().rangeSelection()->end) * 0.5);
    for (const TimeMap::Piece& piece : map.pieces())
        if (piece.source.start <= middle && middle < piece.source.end) return piece.speed;
    return 1.0;
}

void TimelineEditing::changeSpeed(double factor) {
    if (!session().rangeSelection() || session().rangeSelection()->duration() <= shortestSpeedRange) {
        session().setMessage(tr("Select a clip or range on the timeline first."));
        return;
    }
    const TimeMap before = document().timeMap();
    const double s0 = before.sourceTime(session().rangeSelection()->start);
    const double s1 = std::max(s0, before.sourceTime(session().rangeSelection()->end));
    document().edit(tr("Change speed"), EditorDocument::retime, [factor, s0, s1](Project& project) {
        project.timeline.setSpeed(factor, TimeRange(s0, s1));
    });
    const TimeMap after = document().timeMap();
    const double start = after.outputTime(s0);
    session().setRangeSelection(TimeRange(start, std::max(start, after.outputTime(s1))));
}

void TimelineEditing::deleteAllZooms() {
    document().edit(tr("Delete all zooms"), [](Project& project) { project.timeline.zooms.clear(); });
    if (session().selection() && session().selection()->kind == Selection::Kind::zoom)
        session().setSelection(std::nullopt);
}

void TimelineEditing::applyZoomStyle(Project& project, ZoomStyle style, bool rebuild) const {
    ZoomStyles::apply(style, project.autoZoom);
    if (rebuild) ZoomEngine::rebuild(project, document().log());
}

} // namespace vistrel
