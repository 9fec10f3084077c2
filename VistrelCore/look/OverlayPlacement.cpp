#include "VistrelCore/look/OverlayPlacement.h"

#include "VistrelCore/look/TextPosition.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace vistrel::OverlayPlacement {
namespace {

// A text box measured as empty, negative or not a number would make the stacking step of its
// candidates zero or negative and their walk endless; it is laid out at the smallest size the
// stage lets a user drag an overlay to.
constexpr double kSmallestTextSide = 0.02;

double textSide(double side) {
    return std::isfinite(side) && side > 0 ? side : kSmallestTextSide;
}

// Candidates of a text box stop at the far margin (with a little slack for rounding).
constexpr double kTextLimit = 0.9 + 0.05 + 0.0001;
// A candidate's top must be at the top margin or below (again with slack).
constexpr double kTextTop = 0.0499;
constexpr double kTextGap = 0.02;
constexpr int kTextColumns = 4;
constexpr double kTextColumnWidth = 0.3;

// The diagonal walk of the other overlays.
constexpr int kWalkSteps = 40;
constexpr double kWalkStepX = 0.04;
constexpr double kWalkStepY = 0.05;
constexpr double kWalkSpan = 0.9; // between the margins

double limited(double value, double lo, double hi) {
    return std::min(std::max(value, lo), hi);
}

double nonNegativeRemainder(double value, double modulus) {
    const double remainder = std::fmod(value, modulus);
    return remainder < 0 ? remainder + modulus : remainder;
}

// The origin coordinate after `walk` steps, wrapping between the margins.
double walked(double start, double size, double stepLength, int walk) {
    const double span = kWalkSpan - size;
    if (!(span > 0.001)) return start;
    return margin + nonNegativeRemainder(start - margin + stepLength * walk, span);
}

// The share of the smaller rectangle that the two cover together; both standardized.
double overlapFraction(const NRect& a, const NRect& b) {
    const double width = std::min(a.maxX(), b.maxX()) - std::max(a.x, b.x);
    const double height = std::min(a.maxY(), b.maxY()) - std::max(a.y, b.y);
    if (!(width > 0 && height > 0)) return 0;
    const double smaller = std::min(a.width * a.height, b.width * b.height);
    return std::min(1.0, width * height / std::max(0.000001, smaller));
}

double largestOverlap(const NRect& rect, const std::vector<NRect>& standardizedOthers) {
    double largest = 0;
    for (const NRect& other : standardizedOthers)
        largest = std::max(largest, overlapFraction(rect, other));
    return largest;
}

std::vector<NRect> textCandidates(double width, double height) {
    const double top = TextPositions::origin(TextPosition::lowerThirdLeft, width, height).y;
    const double step = height + kTextGap;
    const double below = top + step;
    std::vector<NRect> found;
    for (int column = 0; column < kTextColumns; ++column) {
        const double x = margin + kTextColumnWidth * column;
        if (column > 0 && x + width > kTextLimit) break;
        if (top >= kTextTop)
            for (int k = 0; top - k * step >= kTextTop; ++k)
                found.push_back({x, top - k * step, width, height});
        if (below + height <= kTextLimit) found.push_back({x, below, width, height});
    }
    return found;
}

} // namespace

NRect defaultRect(const Item& item) {
    switch (item.kind) {
    case Item::Kind::text: {
        const double width = textSide(item.width);
        const double height = textSide(item.height);
        const NPoint origin = TextPositions::origin(TextPosition::lowerThirdLeft, width, height);
        return {origin.x, origin.y, width, height};
    }
    case Item::Kind::arrow:
        return {0.3, 0.3, 0.12, 0.1};
    case Item::Kind::box:
    case Item::Kind::spotlight:
        return {0.35, 0.35, 0.3, 0.2};
    case Item::Kind::blur:
        return {0.6, 0.05, 0.3, 0.1};
    }
    return {0.35, 0.35, 0.3, 0.2};
}

std::vector<NRect> candidates(const Item& item) {
    if (item.kind == Item::Kind::text) return textCandidates(textSide(item.width), textSide(item.height));

    const NRect start = defaultRect(item);
    const NRect area = standardized(start);
    std::vector<NRect> found;
    found.reserve(kWalkSteps);
    for (int walk = 0; walk < kWalkSteps; ++walk) {
        const double x = walked(area.x, area.width, kWalkStepX, walk);
        const double y = walked(area.y, area.height, kWalkStepY, walk);
        found.push_back({start.x + (x - area.x), start.y + (y - area.y), start.width, start.height});
    }
    return found;
}

NRect place(const Item& item, const std::vector<NRect>& existing) {
    const std::vector<NRect> tried = candidates(item);
    if (tried.empty()) return defaultRect(item);
    if (existing.empty()) return tried.front();

    std::vector<NRect> others;
    others.reserve(existing.size());
    for (const NRect& rect : existing)
        others.push_back(standardized(rect));
    const double threshold = item.kind == Item::Kind::text ? 0.05 : 0.5;

    // Fractions that differ only by rounding (x + width - x is not always width) count as equal,
    // so the earliest of equally covered candidates wins.
    constexpr double kRounding = 1e-9;
    NRect best = tried.front();
    double bestOverlap = std::numeric_limits<double>::infinity();
    for (const NRect& candidate : tried) {
        const double covered = largestOverlap(candidate, others);
        if (covered < threshold) return candidate;
        if (covered < bestOverlap - kRounding) {
            best = candidate;
            bestOverlap = covered;
        }
    }
    return best;
}

double overlap(const NRect& rect, const std::vector<NRect>& others) {
    return largestOverlap(standardized(rect), others);
}

Shape shape(Annotation::Kind kind) {
    switch (kind) {
    case Annotation::Kind::text:
        return Shape::anchor;
    case Annotation::Kind::arrow:
        return Shape::line;
    case Annotation::Kind::box:
    case Annotation::Kind::spotlight:
    case Annotation::Kind::prop:
        return Shape::area;
    }
    return Shape::area;
}

NPoint move(const NRect& rect, Shape shape, double dx, double dy) {
    if (shape == Shape::anchor) return {limited(rect.x + dx, 0, 1), limited(rect.y + dy, 0, 1)};
    // Keep the whole area inside by moving its standardized origin, and carry the stored origin
    // along so an arrow keeps its direction.
    const NRect area = standardized(rect);
    const double x = limited(area.x + dx, 0, std::max(0.0, 1 - area.width));
    const double y = limited(area.y + dy, 0, std::max(0.0, 1 - area.height));
    return {rect.x + (x - area.x), rect.y + (y - area.y)};
}

NRect resize(const NRect& rect, Corner corner, double dx, double dy, double minSize) {
    // A negative minimum would let opposite edges cross.
    const double least = minSize > 0 ? minSize : 0;
    const NRect area = standardized(rect);
    double left = area.x;
    double top = area.y;
    double right = area.maxX();
    double bottom = area.maxY();
    const bool movesLeft = corner == Corner::topLeft || corner == Corner::bottomLeft;
    const bool movesTop = corner == Corner::topLeft || corner == Corner::topRight;
    if (movesLeft)
        left = std::min(right - least, std::max(0.0, left + dx));
    else
        right = std::max(left + least, std::min(1.0, right + dx));
    if (movesTop)
        top = std::min(bottom - least, std::max(0.0, top + dy));
    else
        bottom = std::max(top + least, std::min(1.0, bottom + dy));
    return {left, top, right - left, bottom - top};
}

NRect moveArrowEnd(ArrowEnd end, const NRect& arrow, const NPoint& point) {
    const NPoint p{limited(point.x, 0, 1), limited(point.y, 0, 1)};
    if (end == ArrowEnd::tail) return {p.x, p.y, arrow.maxX() - p.x, arrow.maxY() - p.y};
    return {arrow.x, arrow.y, p.x - arrow.x, p.y - arrow.y};
}

std::optional<GuideHit> nearestGuide(std::span<const double> values, double within) {
    std::optional<GuideHit> nearest;
    for (const double value : values) {
        if (!std::isfinite(value)) continue;
        for (const double guide : guides) {
            const double offset = guide - value;
            if (!(std::abs(offset) <= within)) continue;
            if (!nearest || std::abs(offset) < std::abs(nearest->offset)) nearest = GuideHit{guide, offset};
        }
    }
    return nearest;
}

Snapped<NRect> snap(const NRect& rect, double thresholdX, double thresholdY) {
    // Left edge, centre, right edge (top, middle, bottom): on a tie the earlier one wins.
    const std::array xs = {rect.x, rect.x + rect.width / 2, rect.x + rect.width};
    const std::array ys = {rect.y, rect.y + rect.height / 2, rect.y + rect.height};
    const auto x = nearestGuide(xs, thresholdX);
    const auto y = nearestGuide(ys, thresholdY);
    Snapped<NRect> snapped{rect, {}, {}};
    if (x) {
        snapped.value.x += x->offset;
        snapped.guidesX = {x->guide};
    }
    if (y) {
        snapped.value.y += y->offset;
        snapped.guidesY = {y->guide};
    }
    return snapped;
}

Snapped<NPoint> snap(const NPoint& point, double thresholdX, double thresholdY) {
    const auto x = nearestGuide(std::span(&point.x, 1), thresholdX);
    const auto y = nearestGuide(std::span(&point.y, 1), thresholdY);
    Snapped<NPoint> snapped{point, {}, {}};
    if (x) {
        snapped.value.x += x->offset;
        snapped.guidesX = {x->guide};
    }
    if (y) {
        snapped.value.y += y->offset;
        snapped.guidesY = {y->guide};
    }
    return snapped;
}

NRect standardized(const NRect& rect) {
    return {std::min(rect.x, rect.x + rect.width), std::min(rect.y, rect.y + rect.height),
            std::abs(rect.width), std::abs(rect.height)};
}

NRect toContent(const NRect& rect, const NRect& crop) {
    const double width = std::max(0.0001, crop.width);
    const double height = std::max(0.0001, crop.height);
    return {(rect.x - crop.x) / width, (rect.y - crop.y) / height, rect.width / width, rect.height / height};
}

NRect fromContent(const NRect& rect, const NRect& crop) {
    return {rect.x * crop.width + crop.x, rect.y * crop.height + crop.y, rect.width * crop.width,
            rect.height * crop.height};
}

std::vector<int> rows(const std::vector<TimeRange>& ranges) {
    std::vector<std::size_t> order(ranges.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return ranges[a].start < ranges[b].start; });

    // A range may start a hair before the previous one in its row ends.
    constexpr double kTouching = 0.0001;
    std::vector<double> rowEnds;
    std::vector<int> rowOf(ranges.size(), 0);
    for (const std::size_t index : order) {
        const TimeRange& range = ranges[index];
        const auto free = std::find_if(rowEnds.begin(), rowEnds.end(),
                                       [&](double end) { return end <= range.start + kTouching; });
        if (free != rowEnds.end()) {
            *free = range.end;
            rowOf[index] = int(free - rowEnds.begin());
        } else {
            rowEnds.push_back(range.end);
            rowOf[index] = int(rowEnds.size() - 1);
        }
    }
    return rowOf;
}

} // namespace vistrel::OverlayPlacement
