#include "VistrelCore/engine/TimeMap.h"

#include "VistrelCore/project/Timeline.h"

#include <algorithm>
#include <cmath>

namespace vistrel {
namespace {

// Pieces and splits shorter than this are dropped: they are rounding noise, not edits.
constexpr double kSliver = 0.0005;
// Chapter pauses this close (in output) to either end of the video are not shown.
constexpr double kChapterMargin = 0.05;
constexpr double kChapterStartTolerance = 0.001;

std::vector<TimeRange> keptRanges(const TimeMap::Edits& edits, double duration) {
    const double d = std::isfinite(duration) && duration > 0 ? duration : 0;
    const double s0 = std::isfinite(edits.trimStart) ? edits.trimStart : 0;
    double e = edits.trimEnd && std::isfinite(*edits.trimEnd) ? *edits.trimEnd : d;
    e = std::min(d, e);
    const double start = std::max(0.0, s0);
    std::vector<TimeRange> kept{TimeRange(start, std::max(start, e))};

    std::vector<TimeRange> cuts;
    for (const TimeRange& cut : edits.cuts)
        if (std::isfinite(cut.start) && std::isfinite(cut.end)) cuts.push_back(cut);
    std::stable_sort(cuts.begin(), cuts.end(), [](const TimeRange& a, const TimeRange& b) { return a.start < b.start; });

    for (const TimeRange& cut : cuts) {
        std::vector<TimeRange> next;
        next.reserve(kept.size() + 1);
        for (const TimeRange& k : kept) {
            if (cut.start < k.end && k.start < cut.end) {
                if (k.start < cut.start) next.emplace_back(k.start, cut.start);
                if (k.end > cut.end) next.emplace_back(cut.end, k.end);
            } else {
                next.push_back(k);
            }
        }
        kept = std::move(next);
    }
    return kept;
}

std::vector<TimeMap::Piece> buildPieces(const std::vector<TimeRange>& kept, const TimeMap::Edits& edits) {
    std::vector<TimeMap::SpeedSpan> speeds;
    for (const auto& span : edits.speeds)
        if (std::isfinite(span.range.start) && std::isfinite(span.range.end) && std::isfinite(span.speed) &&
            span.speed > 0)
            speeds.push_back(span);
    std::stable_sort(speeds.begin(), speeds.end(),
                     [](const auto& a, const auto& b) { return a.range.start < b.range.start; });

    std::vector<TimeMap::Piece> pieces;
    double t = 0;
    for (const TimeRange& k : kept) {
        const double a = k.start;
        const double b = k.end;
        if (!(b - a > kSliver)) continue;
        std::vector<double> points{a, b};
        for (const auto& span : speeds) {
            if (a <= span.range.start && span.range.start < b) points.push_back(span.range.start);
            if (a <= span.range.end && span.range.end < b) points.push_back(span.range.end);
        }
        std::sort(points.begin(), points.end());
        points.erase(std::unique(points.begin(), points.end()), points.end());
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            const double x0 = points[i];
            const double x1 = points[i + 1];
            if (!(x1 - x0 > kSliver)) continue;
            const double mid = (x0 + x1) / 2;
            double speed = 1;
            for (const auto& span : speeds)
                if (span.range.start <= mid && mid < span.range.end) speed = span.speed;
            pieces.push_back({TimeRange(x0, x1), speed, t});
            t += (x1 - x0) / speed;
        }
    }
    return pieces;
}

TimeMap::Edits editsOf(const Timeline& timeline) {
    TimeMap::Edits edits{timeline.trimStart, timeline.trimEnd, {}, {}};
    edits.cuts.reserve(timeline.cuts.size());
    for (const Cut& cut : timeline.cuts) edits.cuts.push_back(cut.range);
    edits.speeds.reserve(timeline.speeds.size());
    for (const SpeedRange& speed : timeline.speeds) edits.speeds.push_back({speed.range, speed.speed});
    return edits;
}

struct HoldKey {
    double time;
    double order;
    TimeMap::HoldRequest request;
};

} // namespace

TimeMap::TimeMap(const Edits& edits, const std::vector<HoldRequest>& holds, double duration)
    : pieces_(buildPieces(keptRanges(edits, duration), edits)) {
    updateOrderFlags();
    insertHolds(holds);
    updateOrderFlags();
}

TimeMap::TimeMap(const Timeline& timeline, const std::vector<HoldRequest>& holds, double duration)
    : TimeMap(editsOf(timeline), holds, duration) {}

void TimeMap::updateOrderFlags() {
    sourceOrdered_ = true;
    outputOrdered_ = true;
    for (std::size_t i = 1; i < pieces_.size(); ++i) {
        const Piece& previous = pieces_[i - 1];
        const Piece& piece = pieces_[i];
        if (!(piece.source.start >= previous.source.start && piece.source.end >= previous.source.end))
            sourceOrdered_ = false;
        if (!(piece.outputEnd() >= previous.outputEnd())) outputOrdered_ = false;
    }
}

void TimeMap::insertHolds(const std::vector<HoldRequest>& requests) {
    std::vector<HoldRequest> usable;
    for (const HoldRequest& request : requests)
        if (std::isfinite(request.duration) && request.duration > 0.01 && std::isfinite(request.anchor))
            usable.push_back(request);
    if (usable.empty() || pieces_.empty()) return;

    const double last = pieces_.back().outputEnd();
    std::vector<HoldKey> keys;
    for (std::size_t i = 0; i < usable.size(); ++i) {
        const HoldRequest& request = usable[i];
        const double order = static_cast<double>(i);
        switch (request.kind.type) {
        case Hold::Kind::Type::title:
            keys.push_back({0, order - 1'000'000, request});
            break;
        case Hold::Kind::Type::end:
            keys.push_back({last, order + 1'000'000, request});
            break;
        case Hold::Kind::Type::chapter: {
            const double p = outputTime(request.anchor);
            if (kChapterMargin < p && p < last - kChapterMargin) keys.push_back({p, order, request});
            break;
        }
        }
    }
    std::stable_sort(keys.begin(), keys.end(), [](const HoldKey& a, const HoldKey& b) {
        return a.time < b.time || (a.time == b.time && a.order < b.order);
    });

    for (const HoldKey& key : keys) {
        const double f = key.time;
        if (!(0 < f && f < last)) continue;
        const auto it = std::find_if(pieces_.begin(), pieces_.end(), [f](const Piece& piece) {
            return piece.outputStart + kSliver < f && f < piece.outputEnd() - kSliver;
        });
        if (it == pieces_.end()) continue;
        const Piece old = *it;
        const double u = (f - old.outputStart) * old.speed + old.source.start;
        const Piece first{TimeRange(old.source.start, std::max(old.source.start, u)), old.speed, old.outputStart};
        const Piece second{TimeRange(u, std::max(old.source.end, u)), old.speed, f};
        *it = first;
        pieces_.insert(it + 1, second);
    }

    std::vector<Hold> holds;
    std::size_t next = 0;
    double t = 0;
    for (Piece& piece : pieces_) {
        while (next < keys.size() && keys[next].time <= piece.outputStart + kSliver &&
               keys[next].request.kind.type != Hold::Kind::Type::end) {
            holds.push_back({keys[next].request.kind, piece.source.start, t, keys[next].request.duration});
            t += keys[next].request.duration;
            ++next;
        }
        piece.outputStart = t;
        t += piece.outputLength();
    }
    const double lastSourceEnd = pieces_.back().source.end;
    for (; next < keys.size(); ++next) {
        holds.push_back({keys[next].request.kind, lastSourceEnd, t, keys[next].request.duration});
        t += keys[next].request.duration;
    }
    holds_ = std::move(holds);
}

std::optional<double> TimeMap::keptOutputTime(double x) const {
    if (std::isnan(x)) return std::nullopt;
    std::size_t i = 0;
    if (sourceOrdered_ && !pieces_.empty()) {
        const auto it = std::partition_point(pieces_.begin(), pieces_.end(),
                                             [x](const Piece& piece) { return piece.source.end < x; });
        i = static_cast<std::size_t>(it - pieces_.begin());
    }
    std::optional<double> remembered;
    for (; i < pieces_.size(); ++i) {
        const Piece& piece = pieces_[i];
        if (sourceOrdered_ && x < piece.source.start) break;
        if (piece.source.start <= x && x <= piece.source.end) {
            const double value = (x - piece.source.start) / piece.speed + piece.outputStart;
            // At a boundary with holds, a following piece that starts at x wins: its output
            // start lies after a hold placed at that boundary.
            if (holds_.empty() || x < piece.source.end) return value;
            if (!remembered) remembered = value;
        }
    }
    return remembered;
}

double TimeMap::outputTime(double x) const {
    if (const auto kept = keptOutputTime(x)) return *kept;
    if (pieces_.empty()) return 0;
    if (!std::isnan(x)) {
        if (sourceOrdered_) {
            const auto it = std::partition_point(pieces_.begin(), pieces_.end(),
                                                 [x](const Piece& piece) { return piece.source.start < x; });
            if (it != pieces_.end()) return it->outputStart;
        } else {
            for (const Piece& piece : pieces_)
                if (piece.source.start >= x) return piece.outputStart;
        }
    }
    return std::max(pieces_.front().outputStart, pieces_.back().outputEnd());
}

double TimeMap::sourceTime(double y) const {
    if (!holds_.empty())
        if (const auto covering = hold(y)) return covering->anchor;
    if (pieces_.empty()) return 0;
    if (std::isnan(y)) return pieces_.back().source.end;
    if (y <= pieces_.front().outputStart) return pieces_.front().source.start;
    const Piece* found = nullptr;
    if (outputOrdered_) {
        const auto it = std::partition_point(pieces_.begin(), pieces_.end(),
                                             [y](const Piece& piece) { return piece.outputEnd() <= y; });
        if (it != pieces_.end()) found = &*it;
    } else {
        for (const Piece& piece : pieces_)
            if (piece.outputEnd() > y) {
                found = &piece;
                break;
            }
    }
    if (!found) return pieces_.back().source.end;
    return found->source.start + found->speed * (y - found->outputStart);
}

std::optional<TimeMap::Hold> TimeMap::hold(double y) const {
    for (const Hold& h : holds_)
        if (h.outputStart <= y && y < h.outputStart + h.duration) return h;
    return std::nullopt;
}

double TimeMap::outputDuration() const {
    const double pieceEnd = pieces_.empty() ? 0 : pieces_.back().outputEnd();
    const double holdEnd = holds_.empty() ? 0 : holds_.back().outputEnd();
    return std::max(pieceEnd, holdEnd);
}

TimeRange TimeMap::outputRange() const {
    if (pieces_.empty()) return {0, 0};
    const double start = pieces_.front().outputStart;
    return {start, std::max(start, pieces_.back().outputEnd())};
}

double TimeMap::chapterStart(const std::optional<QUuid>& chapterId, double source) const {
    if (chapterId)
        for (const Hold& h : holds_)
            if (h.kind == Hold::Kind::chapter(*chapterId)) return h.outputStart;
    const double c = outputTime(source);
    const double first = pieces_.empty() ? 0 : pieces_.front().outputStart;
    return c <= first + kChapterStartTolerance ? 0 : c;
}

} // namespace vistrel
