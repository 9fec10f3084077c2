#include "VistrelCore/look/AngleTrack.h"

#include "VistrelCore/look/AngleResolver.h"
#include "VistrelCore/support/NumericOrder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vistrel {
namespace {

double smoothstep(double u) {
    const double x = std::clamp(u, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

double settledLevel(double secondsSinceRampIn) {
    return AngleTrack::kSettledLevel +
           (1 - AngleTrack::kSettledLevel) * (1 - smoothstep(secondsSinceRampIn / AngleTrack::kSettleTime));
}

struct Strength {
    double pitch = 0;
    double yaw = 0;
};

struct WeightedTilt {
    double weight = 0;
    Tilt tilt;
};

// The window's own tilt at `t` and how strongly it counts, or nothing when it is not active.
std::optional<WeightedTilt> windowTilt(const AngleTrack::Window& window, double t, bool hasWhole) {
    const double start = window.range.start;
    const double end = window.range.end;
    if (t < start || t >= end + AngleTrack::kRampOut) return std::nullopt;
    const double length = end - start;
    const double rampIn = std::min(AngleTrack::kRampInShare * length, AngleTrack::kLongestRampIn);

    enum class Phase { rampIn, hold, rampOut };
    Phase phase = Phase::rampOut;
    double weight = 0;
    double fraction = 0; // of the ramp-out
    if (t < start + rampIn) {
        phase = Phase::rampIn;
        weight = smoothstep((t - start) / rampIn);
    } else if (t < end) {
        phase = Phase::hold;
        weight = 1;
    } else {
        fraction = (t - end) / AngleTrack::kRampOut;
        weight = 1 - smoothstep(fraction);
    }

    Strength strength{weight, weight};
    switch (window.angle.motion) {
    case AngleMotion::hold:
        break;
    case AngleMotion::float_:
        strength.pitch = weight * (0.8 + 0.2 * std::sin(2 * std::numbers::pi * t * 0.25));
        strength.yaw = weight * (0.8 + 0.2 * std::sin(2 * std::numbers::pi * t / 5.3 + 1));
        break;
    case AngleMotion::settle: {
        double level = weight;
        if (phase == Phase::hold) {
            level = settledLevel(t - start - rampIn);
        } else if (phase == Phase::rampOut) {
            const double reached = settledLevel(length - rampIn);
            level =
                AngleTrack::kSettleSwing * std::sin(std::numbers::pi * fraction) + reached * (1 - fraction);
        }
        strength = {level, level};
        break;
    }
    }
    if (hasWhole) {
        const double floor = AngleTrack::kWholeVideoStrength * weight;
        strength = {std::max(strength.pitch, floor), std::max(strength.yaw, floor)};
    }

    const double degrees = window.angle.degrees();
    Tilt tilt(degrees * AnglePositions::verticalSign(window.angle.position) * strength.pitch,
              degrees * AnglePositions::horizontalSign(window.angle.position) * strength.yaw);
    if (window.target) {
        tilt.yaw += AngleTrack::kLeanYaw * std::clamp(2 * window.target->x - 1, -1.0, 1.0) * weight;
        tilt.pitch += AngleTrack::kLeanPitch * std::clamp(2 * window.target->y - 1, -1.0, 1.0) * weight;
    }
    return WeightedTilt{weight, tilt};
}

std::optional<NPoint> firstClickInside(const std::vector<const ClickEvent*>& leftClicks,
                                       const TimeRange& range) {
    for (const ClickEvent* click : leftClicks)
        if (range.start <= click->t && click->t < range.end) return click->point();
    return std::nullopt;
}

} // namespace

AngleTrack::AngleTrack(const std::vector<ZoomSegment>& zooms, const AngleSettings& settings,
                       const std::vector<ClickEvent>& clicks) {
    const QHash<QUuid, ZoomAngle> resolved = AngleResolver::angles(zooms, settings);

    std::vector<const ClickEvent*> leftClicks;
    for (const ClickEvent& click : clicks)
        if (click.button == MouseButton::left) leftClicks.push_back(&click);
    stableSortBy(leftClicks, [](const ClickEvent* click) { return click->t; });

    for (const ZoomSegment& zoom : zooms) {
        const auto angle = resolved.constFind(zoom.id);
        const TimeRange& range = zoom.range;
        if (angle == resolved.constEnd() || !std::isfinite(range.start) || !std::isfinite(range.end) ||
            !(range.end > range.start))
            continue;
        std::optional<NPoint> target;
        if (angle->leanIntoClick)
            target = zoom.focus.fixedPoint ? zoom.focus.fixedPoint : firstClickInside(leftClicks, range);
        windows.push_back({range, *angle, target});
    }
    stableSortBy(windows, [](const Window& window) { return window.range.start; });

    if (settings.scope == AngleScope::wholeVideo && settings.angle && !settings.angle->isFlat())
        whole = settings.angle;
}

Tilt AngleTrack::tilt(double t) const {
    if (!std::isfinite(t) || isEmpty()) return Tilt::zero;

    // Only the two latest windows that have started can be active together.
    const auto started =
        std::upper_bound(windows.begin(), windows.end(), t,
                         [](double time, const Window& window) { return time < window.range.start; });
    const std::size_t count = static_cast<std::size_t>(started - windows.begin());
    Tilt kept;
    double bestWeight = 0;
    for (std::size_t back = 1; back <= 2 && back <= count; ++back) {
        const std::optional<WeightedTilt> candidate = windowTilt(windows[count - back], t, whole.has_value());
        // On equal weights the earlier-starting window, looked at second, wins.
        if (candidate && candidate->weight >= bestWeight) {
            kept = candidate->tilt;
            bestWeight = candidate->weight;
        }
    }
    if (whole) kept = kept.adding(Tilt(*whole, kWholeVideoStrength).scaled(1 - bestWeight));
    return kept.clamped(kMaxDegrees);
}

} // namespace vistrel
