#pragma once

// The geometry behind adding, moving, resizing and snapping overlays on the stage, and stacking
// their time ranges into timeline rows. Coordinates are fractions (0...1, origin top left, y
// down) of the area the caller works in. A rectangle may have a negative size: an arrow runs
// from its tail (x, y) to its head (x + width, y + height).

#include "VistrelCore/project/Annotation.h"
#include "VistrelCore/project/NPoint.h"
#include "VistrelCore/project/NRect.h"
#include "VistrelCore/project/TimeRange.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace vistrel::OverlayPlacement {

// The kind of overlay being placed; only text carries a size.
struct Item {
    enum class Kind { text, arrow, box, spotlight, blur };

    Kind kind = Kind::box;
    double width = 0;
    double height = 0;

    static Item text(double width, double height) { return {Kind::text, width, height}; }
    static Item of(Kind kind) { return {kind, 0, 0}; }

    bool operator==(const Item& other) const {
        return kind == other.kind && (kind != Kind::text || (width == other.width && height == other.height));
    }
};

// How an overlay moves: a point with its body hanging from it, two ends, or a rectangle.
enum class Shape { anchor, line, area };
enum class Corner { topLeft, topRight, bottomLeft, bottomRight };
enum class ArrowEnd { tail, head };

inline constexpr std::array allCorners = {Corner::topLeft, Corner::topRight, Corner::bottomLeft,
                                          Corner::bottomRight};

// A value with the guide it was snapped to on each axis (empty when none).
template <typename T> struct Snapped {
    T value;
    std::vector<double> guidesX;
    std::vector<double> guidesY;
    bool operator==(const Snapped&) const = default;
};

struct GuideHit {
    double guide;
    double offset; // guide - value
    bool operator==(const GuideHit&) const = default;
};

// The snap guides: the safe margins and the middle.
inline constexpr std::array guides = {0.05, 0.5, 0.95};
inline constexpr double margin = 0.05;
inline constexpr NPoint topLeftOrigin{0.05, 0.05};

NRect defaultRect(const Item& item);
// Where a new overlay may go, in the order they are tried.
std::vector<NRect> candidates(const Item& item);
// The first candidate that barely covers the overlays already shown, else the least covering.
NRect place(const Item& item, const std::vector<NRect>& existing);
// The largest share of the smaller rectangle covered, 0...1, between `rect` and any of `others`.
double overlap(const NRect& rect, const std::vector<NRect>& others);

Shape shape(Annotation::Kind kind);
// The overlay's new origin after a drag by (dx, dy); rectangles stay inside the picture.
NPoint move(const NRect& rect, Shape shape, double dx, double dy);
// The rectangle after dragging `corner` by (dx, dy), at least `minSize` on each side.
NRect resize(const NRect& rect, Corner corner, double dx, double dy, double minSize);
NRect moveArrowEnd(ArrowEnd end, const NRect& arrow, const NPoint& point);

Snapped<NRect> snap(const NRect& rect, double thresholdX, double thresholdY);
Snapped<NPoint> snap(const NPoint& point, double thresholdX, double thresholdY);
// The guide nearest any of `values`, within `within`; the earliest wins a tie.
std::optional<GuideHit> nearestGuide(std::span<const double> values, double within);

// The same area with a non-negative size.
NRect standardized(const NRect& rect);
// Between fractions of the picture and fractions of a crop of it.
NRect toContent(const NRect& rect, const NRect& crop);
NRect fromContent(const NRect& rect, const NRect& crop);

// For each range, in the given order, the timeline row it is drawn in: ranges are stacked by
// start, each into the first row that is free by then.
std::vector<int> rows(const std::vector<TimeRange>& ranges);

} // namespace vistrel::OverlayPlacement
