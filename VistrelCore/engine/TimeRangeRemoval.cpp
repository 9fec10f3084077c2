#include "VistrelCore/engine/TimeRangeRemoval.h"

#include <algorithm>

namespace vistrel {
namespace {

// Cuts `cover` out of the time-ordered `pieces`, keeping their order.
void removeCover(std::vector<TimeRange>& pieces, const TimeRange& cover) {
    std::vector<TimeRange> remaining;
    remaining.reserve(pieces.size() + 1);
    for (const TimeRange& piece : pieces) {
        if (!(piece.start < cover.end && piece.end > cover.start)) {
            remaining.push_back(piece);
            continue;
        }
        if (piece.start < cover.start) remaining.emplace_back(piece.start, cover.start);
        if (piece.end > cover.end) remaining.emplace_back(cover.end, piece.end);
    }
    pieces = std::move(remaining);
}

} // namespace

bool areOrdered(std::span<const TimeRange> ranges) {
    for (std::size_t k = 1; k < ranges.size(); ++k)
        if (!(ranges[k].start >= ranges[k - 1].start && ranges[k].end >= ranges[k - 1].end)) return false;
    return true;
}

std::vector<TimeRange> removing(const TimeRange& range, std::span<const TimeRange> covering, bool ordered) {
    std::vector<TimeRange> pieces{range};
    if (!ordered) {
        for (const TimeRange& cover : covering) removeCover(pieces, cover);
        return pieces;
    }
    // Ends ascend in an ordered list, so the covers ending at or before the range's start form a
    // prefix; starts ascend too, so the first cover starting at or after its end closes the walk.
    auto cover = std::partition_point(covering.begin(), covering.end(),
                                      [&](const TimeRange& c) { return !(c.end > range.start); });
    for (; cover != covering.end() && !(cover->start >= range.end); ++cover) removeCover(pieces, *cover);
    return pieces;
}

} // namespace vistrel
