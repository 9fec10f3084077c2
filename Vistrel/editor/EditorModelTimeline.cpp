// Cutting and re-timing the recording: pause searches and their removal, split, clips, speed,
// deleting every zoom and zoom styles.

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

void EditorModel::findPauses(PausePreset preset) {
    if (const std::optional<QString> reason = editingBlockedReason()) {
        setMessage(reason);
        return;
    }
    // Only the newest search may publish: an older one that finishes later (its levels were
    // slower to read) would otherwise replace the proposal of the preset asked for last.
    const std::int64_t token = ++pauseSearchToken_;
    if (project_.transcript && !project_.transcript->words.empty()) {
        const PauseActivity activity = PauseActivity::windows(log_);
        publishPauseSearch(preset, PauseFinder::find(project_, nullptr, preset, &activity), true);
        return;
    }
    const QPointer<EditorModel> model(this);
    environment_.narrationLevels->levels(screenRecordingURL(), [model, token, preset](std::optional<AudioLevels> levels) {
        if (!model || model->closed_ || model->pauseSearchToken_ != token) return;
        if (!levels) {
            model->setMessage(tr("This recording has no narration to find pauses in."));
            return;
        }
        const PauseActivity activity = PauseActivity::windows(model->log_);
        model->publishPauseSearch(preset, PauseFinder::find(model->project_, &*levels, preset, &activity), false);
    });
}

void EditorModel::publishPauseSearch(PausePreset preset, const PauseSearch& search, bool fromTranscript) {
    if (search.ranges.empty()) {
        setPauseProposal(std::nullopt);
        const QString minimum = QLocale().toString(minimumPause(preset));
        QString text = tr("No pauses over %1 s left.").arg(minimum);
        if (search.skippedForActivity > 0)
            text = tr("No pauses over %1 s left. Skipped %2 where you were clicking or typing.")
                       .arg(minimum)
                       .arg(search.skippedForActivity);
        setMessage(text);
        return;
    }
    setPauseProposal(PauseProposal{preset, search.ranges, fromTranscript, search.skippedForActivity});
}

std::vector<TimeRange> EditorModel::pauseProposalOutputRanges() {
    const QString key = QStringLiteral("timeline.pauses.%1").arg(pauseProposalToken_);
    return derived<std::vector<TimeRange>>(key, [this] {
        std::vector<TimeRange> ranges;
        if (!pauseProposal_) return ranges;
        const TimeMap map = timeMap();
        for (const TimeRange& range : pauseProposal_->ranges) {
            const double start = map.outputTime(range.start);
            const double end = std::max(start, map.outputTime(range.end));
            if (end - start > shortestShownRange) ranges.emplace_back(start, end);
        }
        return ranges;
    });
}

void EditorModel::removePauses() {
    if (!pauseProposal_) return;
    const std::vector<TimeRange> kept = PauseFinder::keptSourceRanges(timeMap());
    std::vector<TimeRange> ranges;
    for (const TimeRange& pause : pauseProposal_->ranges) {
        for (const TimeRange& part : kept) {
            if (part.end > pause.start && pause.end > part.start) {
                const TimeRange piece(std::max(pause.start, part.start), std::min(pause.end, part.end));
                if (piece.duration() > shortestRemovedPause) ranges.push_back(piece);
            }
        }
    }
    edit(tr("Remove pauses"), retime,
         [&ranges](Project& project) { PauseFinder::appendSilenceCuts(ranges, project.timeline); });
    setPauseProposal(std::nullopt);
    double saved = 0;
    for (const TimeRange& range : ranges) saved += range.duration();
    setMessage(tr("%1 pauses removed").arg(ranges.size()) + QStringLiteral(" \u00B7 ") +
               tr("%1 saved").arg(durationLabel(saved)));
}

void EditorModel::split() {
    const TimeMap map = timeMap();
    const double source = map.sourceTime(playhead_);
    const TimeRange output = map.outputRange();
    const double duration = environment_.preview->builtDuration().value_or(map.outputDuration());
    const bool inside = std::isfinite(duration) && duration > 0 && playhead_ > output.start + splitMargin &&
                        playhead_ < output.end - splitMargin && playhead_ < duration - splitMargin &&
                        !map.hold(playhead_);
    if (!inside) {
        setMessage(tr("Move the playhead into the video to split it."));
        return;
    }
    const std::vector<double>& splits = project_.timeline.splits;
    if (std::any_of(splits.begin(), splits.end(), [source](double s) { return std::abs(s - source) < splitMargin; }))
        return;
    edit(tr("Split"), [source](Project& project) { project.timeline.addSplit(source); });
    setRangeSelection(std::nullopt);
}

void EditorModel::selectClip(double outputTime) {
    if (timeMap().hold(outputTime)) {
        setRangeSelection(std::nullopt);
        return;
    }
    const std::vector<TimeRange> all = clips();
    if (all.size() < 2) {
        setRangeSelection(std::nullopt);
        return;
    }
    const auto found = std::find_if(all.begin(), all.end(),
                                    [outputTime](const TimeRange& c) { return c.start <= outputTime && outputTime < c.end; });
    setRangeSelection(found != all.end() ? *found : all.back());
    setSelection(std::nullopt);
}

bool EditorModel::selectedRangeIsClip() {
    if (!rangeSelection_) return false;
    const TimeRange range = *rangeSelection_;
    const std::vector<TimeRange> all = clips();
    return std::any_of(all.begin(), all.end(), [&range](const TimeRange& c) {
        return std::abs(c.start - range.start) <= clipTolerance && std::abs(c.end - range.end) <= clipTolerance;
    });
}

std::optional<double> EditorModel::selectedRangeSpeed() {
    if (!rangeSelection_) return std::nullopt;
    const TimeMap map = timeMap();
    const double middle = map.sourceTime((rangeSelection_->start + rangeSelection_->end) * 0.5);
    for (const TimeMap::Piece& piece : map.pieces())
        if (piece.source.start <= middle && middle < piece.source.end) return piece.speed;
    return 1.0;
}

void EditorModel::changeSpeed(double factor) {
    if (!rangeSelection_ || rangeSelection_->duration() <= shortestSpeedRange) {
        setMessage(tr("Select a clip or range on the timeline first."));
        return;
    }
    const TimeMap before = timeMap();
    const double s0 = before.sourceTime(rangeSelection_->start);
    const double s1 = std::max(s0, before.sourceTime(rangeSelection_->end));
    edit(tr("Change speed"), retime, [factor, s0, s1](Project& project) {
        project.timeline.setSpeed(factor, TimeRange(s0, s1));
    });
    const TimeMap after = timeMap();
    const double start = after.outputTime(s0);
    setRangeSelection(TimeRange(start, std::max(start, after.outputTime(s1))));
}

void EditorModel::deleteAllZooms() {
    edit(tr("Delete all zooms"), [](Project& project) { project.timeline.zooms.clear(); });
    if (selection_ && selection_->kind == Selection::Kind::zoom) setSelection(std::nullopt);
}

void EditorModel::applyZoomStyle(Project& project, ZoomStyle style, bool rebuild) const {
    ZoomStyles::apply(style, project.autoZoom);
    if (rebuild) ZoomEngine::rebuild(project, log_);
}

} // namespace vistrel
