#include "VistrelCore/engine/TimeMap.h"

#include <algorithm>
#include <cmath>

namespace vistrel {
namespace {

// Neighbouring pieces further apart than this in source time have a cut between them.
constexpr double kJoinTolerance = 0.0005;
// Speeds differing by more than this are a speed change.
constexpr double kSpeedTolerance = 0.001;
// Edit points this close to either end of the output, or to the previous edit point, would
// only make slivers of clips.
constexpr double kEdgeMargin = 0.02;
constexpr double kShortestClip = 0.001;

} // namespace

std::vector<double> TimeMap::editPoints(std::span<const double> splits) const {
    double lower = kEdgeMargin;
    double upper = -kEdgeMargin;
    if (!pieces_.empty()) {
        const double first = pieces_.front().outputStart;
        lower = first + kEdgeMargin;
        upper = std::max(first, pieces_.back().outputEnd()) - kEdgeMargin;
    }

    std::vector<double> candidates;
    for (std::size_t i = 1; i < pieces_.size(); ++i) {
        const Piece& previous = pieces_[i - 1];
        const Piece& piece = pieces_[i];
        if (std::abs(previous.source.end - piece.source.start) > kJoinTolerance ||
            std::abs(previous.speed - piece.speed) > kSpeedTolerance)
            candidates.push_back(piece.outputStart);
    }
    for (const double split : splits)
        if (const auto output = keptOutputTime(split)) candidates.push_back(*output);
    for (const Hold& h : holds_) {
        candidates.push_back(h.outputStart);
        candidates.push_back(h.outputEnd());
    }
    std::sort(candidates.begin(), candidates.end());

    std::vector<double> points;
    for (const double candidate : candidates) {
        if (!(lower < candidate && candidate < upper)) continue;
        if (!points.empty() && !(candidate - points.back() >= kEdgeMargin)) continue;
        points.push_back(candidate);
    }
    return points;
}

std::vector<TimeRange> TimeMap::clips(std::span<const double> splits) const {
    const TimeRange whole = outputRange();
    std::vector<double> points{whole.start};
    const std::vector<double> edits = editPoints(splits);
    points.insert(points.end(), edits.begin(), edits.end());
    points.push_back(whole.end);

    std::vector<TimeRange> result;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const TimeRange range(points[i - 1], std::max(points[i - 1], points[i]));
        if (!(range.duration() > kShortestClip)) continue;
        const double middle = (range.start + range.end) / 2;
        const bool insideHold =
            std::any_of(holds_.begin(), holds_.end(), [middle](const Hold& h) { return h.outputRange().contains(middle); });
        if (!insideHold) result.push_back(range);
    }
    return result;
}

std::optional<TimeRange> TimeMap::clip(double output, std::span<const double> splits) const {
    const std::vector<TimeRange> all = clips(splits);
    if (all.empty()) return std::nullopt;
    const auto it = std::find_if(all.begin(), all.end(), [output](const TimeRange& c) { return c.contains(output); });
    return it != all.end() ? *it : all.back();
}

} // namespace vistrel
