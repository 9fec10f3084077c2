#include "Render/vision/PictureChanges.h"

#include "VistrelCore/engine/PauseActivity.h"

#include <algorithm>
#include <cmath>

namespace vistrel::PictureChanges {
namespace {

// A change inside a box this small (fractions of the picture) is a caret's or a spinner's size.
constexpr double kSmallWidth = 0.04;
constexpr double kSmallHeight = 0.06;
// Small changes this close in time whose boxes touch (within this reach) are one thing moving:
// a bar that fills spreads beyond a small box, a blinking caret never does.
constexpr double kNearby = 2.0;
constexpr double kReach = 0.01;
// Stretches shorter than this hold no pause worth cutting.
constexpr double kShortestStretch = 2 * PictureChange::lookStep;

struct Look {
    double t = 0;
    std::vector<NRect> places; // what changed against the look before, place by place
};

bool isSmall(const NRect& box) { return box.width <= kSmallWidth && box.height <= kSmallHeight; }

bool touches(const NRect& a, const NRect& b) {
    return a.x - kReach <= b.maxX() && b.x <= a.maxX() + kReach && a.y - kReach <= b.maxY() && b.y <= a.maxY() + kReach;
}

NRect united(const NRect& a, const NRect& b) {
    const double x = std::min(a.x, b.x);
    const double y = std::min(a.y, b.y);
    return {x, y, std::max(a.maxX(), b.maxX()) - x, std::max(a.maxY(), b.maxY()) - y};
}

// Whether the small change at `place` in look `k` grows, with the small changes near it in time
// and place, past a small box.
bool spreads(const std::vector<Look>& looks, std::size_t k, const NRect& place) {
    // Looks are one step apart.
    const auto steps = std::size_t(std::lround(kNearby / PictureChange::lookStep));
    const std::size_t first = k > steps ? k - steps : 0;
    const std::size_t last = std::min(looks.size() - 1, k + steps);
    NRect area = place;
    for (bool grew = true; grew && isSmall(area);) {
        grew = false;
        for (std::size_t j = first; j <= last; ++j)
            for (const NRect& box : looks[j].places) {
                if (!isSmall(box)) continue;
                const NRect both = united(area, box);
                if (both != area && touches(area, box)) {
                    area = both;
                    grew = true;
                }
            }
    }
    return !isSmall(area);
}

// Whether look `k` shows the picture moving: a large change anywhere, or a small one that spreads.
bool moving(const std::vector<Look>& looks, std::size_t k) {
    return std::any_of(looks[k].places.begin(), looks[k].places.end(),
                       [&](const NRect& place) { return !isSmall(place) || spreads(looks, k, place); });
}

} // namespace

std::vector<double> changesBetween(const ScreenChanges::FrameAt& frameAt, double from, double to) {
    std::vector<Look> looks;
    std::optional<QImage> before;
    for (int k = 0;; ++k) {
        const double t = from + k * PictureChange::lookStep;
        if (t > to + 1e-9) break;
        std::optional<QImage> picture = frameAt(t);
        Look look{t, {}};
        if (before && picture) look.places = ScreenChanges::changedPlaces(*before, *picture);
        looks.push_back(std::move(look));
        before = std::move(picture);
    }
    std::vector<double> times;
    for (std::size_t k = 0; k < looks.size(); ++k)
        if (moving(looks, k)) times.push_back(looks[k].t);
    return times;
}

void read(InputLog& log, const ScreenChanges::FrameAt& frameAt, double duration) {
    log.pictureChanges.clear();
    if (!frameAt || !(duration > 0)) return;
    for (const TimeRange& stretch : PauseActivity::windows(log).freeRanges(0, duration)) {
        if (stretch.duration() < kShortestStretch) continue;
        for (const double t : changesBetween(frameAt, stretch.start, stretch.end)) log.pictureChanges.push_back({t});
    }
}

} // namespace vistrel::PictureChanges
