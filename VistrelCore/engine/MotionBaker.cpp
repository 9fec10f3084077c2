#include "VistrelCore/engine/MotionBaker.h"

#include "VistrelCore/engine/CursorPlayhead.h"
#include "VistrelCore/engine/ZoomFollowMotion.h"
#include "VistrelCore/support/TolerantDecoding.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace vistrel::MotionBaker {
namespace {

constexpr double kTimeStep = 1 / sampleRate;
constexpr int kSubsteps = 4;
constexpr double kScaleResponseSeconds = 0.55;
// The dead zone applies only once the view is noticeably zoomed in.
constexpr double kZoomedInScale = 1.05;
// While always following, the camera holds on a click this long after it.
constexpr double kClickHoldSeconds = 0.3;
// What an action cue must keep in view lies within this share of the view's half size.
constexpr double kKeepInView = 0.75;

// Cursor path: response range, and how the path is pulled onto clicks.
constexpr double kFastestPathResponse = 0.02;
constexpr double kPathResponseRange = 0.16;
constexpr double kClickPullSeconds = 0.12;
constexpr double kClickPassedSeconds = 0.15;

// Cursor opacity: smaller moves are jitter, not movement; the fade after the idle delay.
constexpr double kStillDistance = 0.002;
constexpr double kFadeSeconds = 0.4;

double angularFrequency(double responseSeconds) {
    return 2 * std::numbers::pi / responseSeconds;
}

NPoint interpolatePoint(const NPoint& from, const NPoint& to, double fraction) {
    return {from.x + (to.x - from.x) * fraction, from.y + (to.y - from.y) * fraction};
}

double sampleTime(std::size_t index) {
    return static_cast<double>(index) / sampleRate;
}

// Keeps a centre coordinate at least `margin` from both edges.
double limitToFrame(double coordinate, double margin) {
    if (coordinate < margin) coordinate = margin;
    if (coordinate > 1 - margin) coordinate = 1 - margin;
    return coordinate;
}

// Leaves the target where it is while `wanted` stays within `radius` of the spring's value.
void retargetOutsideDeadZone(Spring& spring, double wanted, double radius) {
    if (!(std::abs(wanted - spring.value) < radius)) spring.target = wanted;
}

// The sample whose interpolation interval holds `seconds` (never the final sample), for a time at
// or after the first sample.
std::size_t intervalStart(std::span<const CursorSample> samples, double seconds) {
    const auto after = std::upper_bound(samples.begin(), samples.end(), seconds,
                                        [](double t, const CursorSample& sample) { return t < sample.t; });
    const std::size_t atOrBefore = static_cast<std::size_t>(after - samples.begin()) - 1;
    const std::size_t lastInterval = samples.size() >= 2 ? samples.size() - 2 : 0;
    return std::min(atOrBefore, lastInterval);
}

// When the cursor last moved, as far as the samples up to interval k tell.
double lastMovement(std::span<const CursorSample> samples, std::size_t k, double idleDelay) {
    const NPoint resting = samples[k].point();
    for (std::size_t j = k; j > 0; --j) {
        const CursorSample& earlier = samples[j - 1];
        if (earlier.point().distance(resting) > kStillDistance) return samples[j].t;
        // Looking back further than this cannot change the answer any more.
        if (samples[k].t - earlier.t > idleDelay + 1) return earlier.t;
    }
    // Still ever since the first sample: the take has only just begun, so the cursor stays shown.
    return samples[k].t;
}

double opacity(double seconds, std::span<const CursorSample> samples,
               const std::optional<double>& latestClick, const CursorStyle& style) {
    double movedAt = lastMovement(samples, intervalStart(samples, seconds), style.idleDelay);
    if (latestClick) movedAt = std::max(movedAt, *latestClick);
    const double idle = seconds - movedAt;
    if (idle < style.idleDelay) return 1;
    return std::max(0.0, 1 - (idle - style.idleDelay) / kFadeSeconds);
}

// Whether the opacity rule has an answer before any click is looked up.
std::optional<double> settledOpacity(double seconds, std::span<const CursorSample> samples,
                                     const CursorStyle& style) {
    if (!style.visible) return 0;
    if (!style.hideWhenIdle || samples.empty() || seconds < samples.front().t) return 1;
    return std::nullopt;
}

} // namespace

std::size_t sampleCount(double durationSeconds) {
    if (!(durationSeconds > 0)) return 2;
    const double covered = std::min(durationSeconds, maxBakeSeconds);
    return static_cast<std::size_t>(covered * sampleRate) + 2;
}

void stepSpring(Spring& spring, double dt) {
    const double h = dt / kSubsteps;
    const double omega = spring.angularFrequency;
    for (int i = 0; i < kSubsteps; ++i) {
        const double acceleration =
            omega * omega * (spring.target - spring.value) - 2 * omega * spring.velocity;
        spring.velocity += acceleration * h;
        spring.value += spring.velocity * h;
    }
}

MotionTrack<CameraState> bakeCamera(std::span<const ZoomSegment> segments,
                                    std::span<const CursorSample> cursor,
                                    const std::optional<MotionTrack<NPoint>>& smoothedCursor,
                                    ZoomFollow follow, double durationSeconds, CameraFlags flags,
                                    std::span<const ClickEvent> clicks, std::span<const ActionCue> actions,
                                    std::span<const TimeRange> removed) {
    std::vector<const ZoomSegment*> sorted;
    sorted.reserve(segments.size());
    for (const ZoomSegment& segment : segments)
        sorted.push_back(&segment);
    std::stable_sort(sorted.begin(), sorted.end(), [](const ZoomSegment* a, const ZoomSegment* b) {
        return a->range.start < b->range.start;
    });
    const bool useSmoothed = smoothedCursor && !smoothedCursor->values.empty();

    // A camera that follows the action opens on the first of it.
    std::optional<NPoint> firstAction;
    double firstActionTime = std::numeric_limits<double>::infinity();
    if (flags.alwaysFollow) {
        if (!clicks.empty()) {
            firstAction = clicks.front().point();
            firstActionTime = clicks.front().t;
        }
        if (!actions.empty() && actions.front().start < firstActionTime) {
            firstAction = actions.front().box.center();
            firstActionTime = actions.front().start;
        }
    }

    Spring scale{1, 0, 1, angularFrequency(kScaleResponseSeconds)};
    const double centreFrequency = angularFrequency(ZoomFollowMotion::response(follow));
    const NPoint opening = firstAction.value_or(NPoint::center);
    Spring x{opening.x, 0, opening.x, centreFrequency};
    Spring y{opening.y, 0, opening.y, centreFrequency};
    const double deadZone = ZoomFollowMotion::deadZone(follow);
    double currentScale = 1;
    CursorPlayhead rawCursor(cursor);

    MotionTrack<CameraState> track{sampleRate, {}, &CameraState::interpolate};
    const std::size_t count = sampleCount(durationSeconds);
    track.values.reserve(count);
    std::size_t next = 0;
    std::size_t nextClick = 0;
    std::size_t nextAction = 0;
    std::size_t nextRemoved = 0;
    for (std::size_t j = 0; j < count; ++j) {
        const double t = sampleTime(j);
        while (next < sorted.size() && sorted[next]->range.end <= t)
            ++next;
        while (nextClick < clicks.size() && !(clicks[nextClick].t + kClickHoldSeconds > t))
            ++nextClick;
        while (nextAction < actions.size() && actions[nextAction].end <= t)
            ++nextAction;
        while (nextRemoved < removed.size() && removed[nextRemoved].end <= t)
            ++nextRemoved;
        if (!track.values.empty() && nextRemoved < removed.size() && removed[nextRemoved].start <= t) {
            track.values.push_back(track.values.back());
            continue;
        }
        const ZoomSegment* active =
            next < sorted.size() && sorted[next]->range.start <= t ? sorted[next] : nullptr;
        // A zoom following the cursor looks at its first click from its start, then turns to
        // each next one as a portrait slice does everywhere.
        const bool followingZoom = active && active->focus.isFollowingCursor();
        const bool opening = followingZoom && nextClick < clicks.size() && clicks[nextClick].t < active->range.end &&
                             (nextClick == 0 || clicks[nextClick - 1].t < active->range.start);
        const bool turnsToClicks = flags.alwaysFollow || followingZoom;
        const ClickEvent* nearClick =
            nextClick < clicks.size() && (opening || (turnsToClicks && clicks[nextClick].t - t < zoomSettleSeconds))
                ? &clicks[nextClick]
                : nullptr;
        const ActionCue* action = flags.alwaysFollow && nextAction < actions.size() &&
                                          actions[nextAction].start <= t
                                      ? &actions[nextAction]
                                      : nullptr;

        NPoint pointer = NPoint::center;
        if (useSmoothed)
            pointer = *smoothedCursor->value(t);
        else if (const auto raw = rawCursor.position(t))
            pointer = *raw;

        double targetScale = 1;
        NPoint wanted = flags.alwaysFollow ? pointer : NPoint::center;
        if (active) {
            targetScale = active->scale;
            wanted = active->focus.fixedPoint.value_or(pointer);
        }
        // Only a followed pointer or action gets the dead zone: a fixed focus is where the zoom
        // must look, however close to it the camera already is.
        bool followsPointer = !active || active->focus.isFollowingCursor();
        if (action) {
            // As much of the box as the view holds, around what must stay in it.
            const double shown = (std::max(currentScale, 1.0) - 1) * flags.zoomShare + 1;
            const double reachX = kKeepInView * 0.5 * flags.viewWidth / shown;
            const double reachY = kKeepInView * 0.5 * flags.viewHeight / shown;
            const NPoint middle = action->box.center();
            wanted = {std::clamp(middle.x, action->keep.x - reachX, action->keep.x + reachX),
                      std::clamp(middle.y, action->keep.y - reachY, action->keep.y + reachY)};
            // Typed text and scrolled content move in small steps: followed closely, with no
            // dead zone for them to outrun.
            followsPointer = false;
        }
        // A slice of the recording cannot hold a wide zoom's fixed point and a click beside it:
        // the click wins.
        if (nearClick) {
            x.target = nearClick->x;
            y.target = nearClick->y;
        } else if (firstAction && t < firstActionTime && !action) {
            x.target = firstAction->x;
            y.target = firstAction->y;
        } else if (followsPointer && (flags.alwaysFollow || (active && currentScale > kZoomedInScale))) {
            const double shown = (currentScale - 1) * flags.zoomShare + 1;
            retargetOutsideDeadZone(x, wanted.x, (0.5 * flags.viewWidth / shown) * deadZone);
            retargetOutsideDeadZone(y, wanted.y, (0.5 * flags.viewHeight / shown) * deadZone);
        } else {
            x.target = wanted.x;
            y.target = wanted.y;
        }
        scale.target = targetScale;
        stepSpring(scale, kTimeStep);
        stepSpring(x, kTimeStep);
        stepSpring(y, kTimeStep);

        currentScale = scale.value;
        const double shownScale = std::max(currentScale, 1.0);
        const double margin = flags.clampToFrame ? 0.5 / shownScale : 0;
        track.values.push_back({shownScale, {limitToFrame(x.value, margin), limitToFrame(y.value, margin)}});
    }
    return track;
}

std::optional<MotionTrack<NPoint>> bakePath(const InputLog& log, double durationSeconds, double smoothing) {
    if (log.cursor.empty()) return std::nullopt;
    const double response =
        std::max(kFastestPathResponse + kPathResponseRange * clampFinite(smoothing, 0, 1), 0.001);
    const double omega = angularFrequency(response);
    const CursorSample& first = log.cursor.front();
    Spring x{first.x, 0, first.x, omega};
    Spring y{first.y, 0, first.y, omega};

    std::vector<double> clickTimes;
    clickTimes.reserve(log.clicks.size());
    for (const ClickEvent& click : log.clicks)
        clickTimes.push_back(click.t);
    std::sort(clickTimes.begin(), clickTimes.end());

    MotionTrack<NPoint> track{sampleRate, {}, &interpolatePoint};
    const std::size_t count = sampleCount(durationSeconds);
    track.values.reserve(count);
    std::size_t nextClick = 0;
    CursorPlayhead rawCursor(log.cursor);
    for (std::size_t j = 0; j < count; ++j) {
        const double t = sampleTime(j);
        const NPoint raw = *rawCursor.position(t);
        x.target = raw.x;
        y.target = raw.y;
        stepSpring(x, kTimeStep);
        stepSpring(y, kTimeStep);
        while (nextClick < clickTimes.size() && clickTimes[nextClick] < t - kClickPassedSeconds)
            ++nextClick;
        if (nextClick < clickTimes.size()) {
            const double distance = std::abs(clickTimes[nextClick] - t);
            if (distance < kClickPullSeconds) {
                const double pull = 1 - distance / kClickPullSeconds;
                x.value += (raw.x - x.value) * pull;
                y.value += (raw.y - y.value) * pull;
            }
        }
        track.values.push_back({x.value, y.value});
    }
    return track;
}

double cursorOpacity(double seconds, std::span<const CursorSample> samples,
                     const LatestClickLookup& latestClick, const CursorStyle& style) {
    if (const auto settled = settledOpacity(seconds, samples, style)) return *settled;
    return opacity(seconds, samples, latestClick ? latestClick(seconds) : std::nullopt, style);
}

double cursorOpacity(double seconds, std::span<const CursorSample> samples,
                     std::span<const ClickEvent> clicks, const CursorStyle& style) {
    if (const auto settled = settledOpacity(seconds, samples, style)) return *settled;
    std::optional<double> latestClick;
    for (auto click = clicks.rbegin(); click != clicks.rend(); ++click) {
        if (click->t <= seconds) {
            latestClick = click->t;
            break;
        }
    }
    return opacity(seconds, samples, latestClick, style);
}

} // namespace vistrel::MotionBaker
