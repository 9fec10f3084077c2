#include "VistrelCore/look/AngleTrack.h"

#include "VistrelCore/engine/ProjectZooms.h"
#include "VistrelCore/inputs/InputLog.h"
#include "VistrelCore/look/AngleResolver.h"
#include "VistrelCore/project/Project.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vistrel {
namespace {

double smoothstep(double u) {
    const double c = std::clamp(u, 0.0, 1.0);
    return c * c * (3 - 2 * c);
}

double leanFraction(double coordinate) {
    return std::clamp(2 * coordinate - 1, -1.0, 1.0);
}

struct Strength {
    double pitch = 0;
    double yaw = 0;
};

// The window's weight and per-axis strength at `t`, or nothing when it is not active.
std::optional<std::pair<double, Strength>> windowStrength(const AngleTrack::Window& window, double t) {
    const double start = window.range.start;
    const double end = window.range.end;
    const double length = end - start;
    const double rampIn = std::min(AngleTrack::kRampInFraction * length, AngleTrack::kLongestRampIn);
    if (t < start || t >= end + AngleTrack::kRampOut) return std::nullopt;

    const auto settledLevel = [](double sinceRampIn) {
        return AngleTrack::kSettledLevel +
               (1 - AngleTrack::kSettledLevel) * (1 - smoothstep(sinceRampIn / AngleTrack::kSettleSeconds));
    };
    double weight = 0;
    double settle = 0;
    if (t < start + rampIn) {
        weight = smoothstep((t - start) / rampIn);
        settle = weight;
    } else if (t < end) {
        weight = 1;
        settle = settledLevel(t - start - rampIn);
    } else {
        const double f = (t - end) / AngleTrack::kRampOut;
        weight = 1 - smoothstep(f);
        settle = AngleTrack::kRampOutSwing * std::sin(std::numbers::pi * f) +
                 settledLevel(length - rampIn) * (1 - f);
    }

    Strength strength;
    switch (window.angle.motion) {
    case AngleMotion::hold:
        strength = {weight, weight};
        break;
    case AngleMotion::float_:
        strength = {weight * (0.8 + 0.2 * std::sin(2 * std::numbers::pi * t * 0.25)),
                    weight * (0.8 + 0.2 * std::sin(2 * std::numbers::pi * t / 5.3 + 1))};
        break;
    case AngleMotion::settle:
        strength = {settle, settle};
        break;
    }
    return std::pair{weight, strength};
}

} // namespace

Tilt AngleTrack::tilt(double seconds) const {
    if (!std::isfinite(seconds) || isEmpty()) return Tilt::zero;
    const auto after = std::upper_bound(windows.begin(), windows.end(), seconds,
                                        [](double t, const Window& w) { return t < w.range.start; });
    const auto started = static_cast<std::size_t>(after - windows.begin());

    Tilt kept = Tilt::zero;
    double bestWeight = 0;
    for (std::size_t back = 1; back <= 2 && back <= started; ++back) {
        const Window& window = windows[started - back];
        const auto active = windowStrength(window, seconds);
        if (!active) continue;
        auto [weight, strength] = *active;
        if (whole) {
            strength.pitch = std::max(strength.pitch, kWholeVideoStrength * weight);
            strength.yaw = std::max(strength.yaw, kWholeVideoStrength * weight);
        }
        const double degrees = ZoomAngle::kDegreesPerDepth * window.angle.depth;
        Tilt candidate(degrees * AnglePositions::verticalSign(window.angle.position) * strength.pitch,
                       degrees * AnglePositions::horizontalSign(window.angle.position) * strength.yaw);
        if (window.target) {
            candidate.yaw += kLeanYawDegrees * leanFraction(window.target->x) * weight;
            candidate.pitch += kLeanPitchDegrees * leanFraction(window.target->y) * weight;
        }
        if (weight >= bestWeight) {
            kept = candidate;
            bestWeight = weight;
        }
    }
    if (whole) kept = kept.adding(Tilt(*whole, kWholeVideoStrength).scaled(1 - bestWeight));
    return kept.clamped(kLimitDegrees);
}

AngleTrack AngleTrack::make(const Project& project, const InputLog& log) {
    const std::vector<ZoomSegment> zooms = ProjectZooms::renderedZooms(project);
    const AngleSettings& settings = project.look().angles;
    const auto resolved = AngleResolver::angles(zooms, settings);

    std::vector<ClickEvent> leftClicks;
    for (const ClickEvent& click : log.clicks)
        if (click.button == MouseButton::left) leftClicks.push_back(click);
    std::stable_sort(leftClicks.begin(), leftClicks.end(),
                     [](const ClickEvent& a, const ClickEvent& b) { return a.t < b.t; });

    AngleTrack track;
    for (const ZoomSegment& zoom : zooms) {
        const auto angle = resolved.constFind(zoom.id);
        if (angle == resolved.constEnd()) continue;
        const TimeRange& range = zoom.range;
        if (!std::isfinite(range.start) || !std::isfinite(range.end) || !(range.end > range.start)) continue;
        Window window{range, *angle, std::nullopt};
        if (angle->leanIntoClick) {
            if (zoom.focus.fixedPoint) {
                window.target = zoom.focus.fixedPoint;
            } else {
                const auto click =
                    std::find_if(leftClicks.begin(), leftClicks.end(),
                                 [&](const ClickEvent& c) { return range.start <= c.t && c.t < range.end; });
                if (click != leftClicks.end()) window.target = NPoint{click->x, click->y};
            }
        }
        track.windows.push_back(window);
    }
    std::stable_sort(track.windows.begin(), track.windows.end(),
                     [](const Window& a, const Window& b) { return a.range.start < b.range.start; });
    if (settings.scope == AngleScope::wholeVideo && settings.angle && !settings.angle->isFlat())
        track.whole = settings.angle;
    return track;
}

} // namespace vistrel
