#include "VistrelCore/engine/PauseFinder.h"

#include "VistrelCore/engine/TimeMap.h"
#include "VistrelCore/inputs/InputLog.h"
#include "VistrelCore/project/Project.h"

#include <algorithm>
#include <cmath>

namespace vistrel::PauseFinder {
namespace {

// Pieces of the time map this close together in source time are one stretch of material.
constexpr double kContiguous = 0.0005;
// Skipped stretches shorter than this are not worth mentioning.
constexpr double kShortestSkip = 0.05;
// How close a free part's end must be to the end of a gap running to the end of the recording.
constexpr double kSameEnd = 1e-9;

double overlap(const TimeRange& a, const TimeRange& b) { return std::min(a.end, b.end) - std::max(a.start, b.start); }

// A gap that activity touches: its free parts are cut as gaps of their own, and the stretch of
// the gap's own cut that the activity spans is reported as skipped.
void cutAroundActivity(const QuietGap& gap, const std::vector<TimeRange>& freeParts, double minimumPause,
                       double margin, const PauseActivity& activity, Cuts& result) {
    if (gap.range.duration() >= minimumPause) {
        const double start = gap.range.start + margin;
        const double end = gap.toEnd ? gap.range.end : gap.range.end - margin;
        if (end - start > QuietGap::shortestCut) {
            const auto near = activity.windowsOverlapping(start, end);
            if (!near.empty()) {
                const TimeRange skipped(std::max(near.front().start, start), std::min(near.back().end, end));
                if (skipped.duration() > kShortestSkip) result.skipped.push_back(skipped);
            }
        }
    }
    for (const TimeRange& part : freeParts) {
        if (!(part.duration() >= minimumPause)) continue;
        const bool runsToEnd = gap.toEnd && std::abs(part.end - gap.range.end) <= kSameEnd;
        const double start = part.start + margin;
        const double end = runsToEnd ? part.end : part.end - margin;
        if (end - start > QuietGap::shortestCut) result.cuts.emplace_back(start, end);
    }
}

std::vector<TimeRange> clampedInto(std::vector<TimeRange> cuts, double duration) {
    const double limit = duration > 0 ? duration : 0;
    for (TimeRange& cut : cuts) {
        const double start = cut.start <= 0 ? 0 : cut.start;
        cut = TimeRange(start, std::min(cut.end, limit));
    }
    return cuts;
}

} // namespace

std::vector<QuietGap> wordGaps(const Transcript& transcript, double duration) {
    std::vector<QuietGap> gaps;
    if (transcript.words.empty()) return gaps;
    double cursor = 0;
    for (const Transcript::Word& word : Transcript::sortedByStart(transcript.words)) {
        if (word.start > cursor) gaps.push_back({TimeRange(cursor, word.start), false});
        cursor = std::max(cursor, word.end);
    }
    if (duration > cursor) gaps.push_back({TimeRange(cursor, duration), true});
    return gaps;
}

std::vector<QuietGap> quietGaps(const AudioLevels& levels, float threshold) {
    std::vector<QuietGap> gaps;
    const std::size_t count = levels.peaks.size();
    if (count == 0 || !(levels.duration > 0) || !std::isfinite(levels.duration)) return gaps;
    const double bucket = levels.duration / static_cast<double>(count);
    std::optional<std::size_t> runStart;
    for (std::size_t i = 0; i <= count; ++i) {
        const bool quiet = i < count && levels.peaks[i] < threshold;
        if (quiet && !runStart) {
            runStart = i;
        } else if (!quiet && runStart) {
            const bool atEnd = i == count;
            const double end = atEnd ? levels.duration : static_cast<double>(i) * bucket;
            gaps.push_back({TimeRange(static_cast<double>(*runStart) * bucket, end), atEnd});
            runStart.reset();
        }
    }
    return gaps;
}

std::vector<TimeRange> quietCuts(const AudioLevels& levels, float threshold, double minimumPause, double margin) {
    std::vector<TimeRange> result;
    for (const QuietGap& gap : quietGaps(levels, threshold))
        if (const auto cut = gap.cut(minimumPause, margin)) result.push_back(*cut);
    return result;
}

Cuts cuts(const std::vector<QuietGap>& gaps, double minimumPause, double margin, const PauseActivity* activity) {
    Cuts result;
    for (const QuietGap& gap : gaps) {
        if (activity && !activity->isEmpty()) {
            const std::vector<TimeRange> freeParts = activity->freeRanges(gap.range.start, gap.range.end);
            const bool untouched = freeParts.size() == 1 && freeParts.front() == gap.range;
            if (!untouched) {
                cutAroundActivity(gap, freeParts, minimumPause, margin, *activity, result);
                continue;
            }
        }
        if (const auto cut = gap.cut(minimumPause, margin)) result.cuts.push_back(*cut);
    }
    return result;
}

std::vector<TimeRange> keptSourceRanges(const TimeMap& map) {
    std::vector<TimeRange> ranges;
    for (const TimeMap::Piece& piece : map.pieces()) {
        if (!ranges.empty() && std::abs(piece.source.start - ranges.back().end) <= kContiguous)
            ranges.back() = TimeRange(ranges.back().start, piece.source.end);
        else
            ranges.push_back(piece.source);
    }
    return ranges;
}

PauseSearch find(const Project& project, const AudioLevels* levels, PausePreset preset, const PauseActivity* activity) {
    std::vector<QuietGap> gaps;
    const bool fromWords = project.transcript && !project.transcript->words.empty();
    if (fromWords)
        gaps = wordGaps(*project.transcript, project.sourceDuration);
    else if (levels)
        gaps = quietGaps(*levels, quietThreshold);
    else
        return {};

    const std::vector<TimeRange> kept = keptSourceRanges(project.timeMap());
    Cuts found = cuts(gaps, minimumPause(preset), margin(preset), activity);
    if (!fromWords) found.cuts = clampedInto(std::move(found.cuts), project.sourceDuration);

    PauseSearch search;
    for (const TimeRange& skipped : found.skipped)
        if (std::any_of(kept.begin(), kept.end(), [&](const TimeRange& k) { return overlap(skipped, k) > kShortestSkip; }))
            ++search.skippedForActivity;
    // Pauses that earlier edits removed vanish; a pause spanning an earlier cut falls into pieces.
    for (const TimeRange& cut : found.cuts)
        for (const TimeRange& k : kept)
            if (overlap(cut, k) > QuietGap::shortestCut)
                search.ranges.emplace_back(std::max(cut.start, k.start), std::min(cut.end, k.end));
    return search;
}

void appendSilenceCuts(const std::vector<TimeRange>& ranges, Timeline& timeline) {
    for (const TimeRange& range : ranges) timeline.cuts.push_back(Cut(range, Cut::Reason::silence));
}

std::optional<SlowEdges> slowEdges(const Project& project, const InputLog& log) {
    const TimeMap map = project.timeMapWithoutCards();
    std::vector<double> starts;
    std::vector<double> ends;
    auto addBoth = [&](double t) {
        if (const auto output = map.keptOutputTime(t)) {
            starts.push_back(*output);
            ends.push_back(*output);
        }
    };
    for (const ClickEvent& click : log.clicks) addBoth(click.t);
    for (const KeyEvent& key : log.keys) addBoth(key.t);
    if (project.transcript)
        for (const Transcript::Word& word : project.transcript->words) {
            if (word.deleted || word.isFiller) continue;
            if (const auto output = map.keptOutputTime(word.start)) starts.push_back(*output);
            if (const auto output = map.keptOutputTime(word.end)) ends.push_back(*output);
        }
    if (starts.empty() || ends.empty()) return std::nullopt;

    const double first = *std::min_element(starts.begin(), starts.end());
    const double last = *std::max_element(ends.begin(), ends.end());
    const double duration = map.outputDuration();
    SlowEdges edges;
    if (first > SlowEdges::minimumStart) {
        edges.start = first - SlowEdges::startLead;
        edges.trimStart = map.sourceTime(first - SlowEdges::startLead);
    }
    if (duration - last > SlowEdges::minimumEnd) {
        edges.end = duration - last - SlowEdges::endTail;
        edges.trimEnd = map.sourceTime(last + SlowEdges::endTail);
    }
    if (!edges.trimStart && !edges.trimEnd) return std::nullopt;
    return edges;
}

} // namespace vistrel::PauseFinder
