#include "VistrelCore/look/props/PropAnimation.h"

#include "VistrelCore/look/props/PropLibrary.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vistrel {
namespace {

// No animation is ever shorter than this, so progress never divides by zero.
constexpr double kMinPhase = 0.05;
// An entrance takes at most this share of the prop's length, an exit at most kExitShare.
constexpr double kEnterShare = 0.6;
constexpr double kExitShare = 0.3;
// The emphasis loop waits at least this long, so it never starts on top of a quick entrance.
constexpr double kEmphasisDelay = 0.5;
// A typed entrance reveals its text in this many steps.
constexpr double kTypingSteps = 18;

double clamp01(double x) {
    return std::clamp(x, 0.0, 1.0);
}

// Cubic ease in and out.
double ease(double x) {
    return x < 0.5 ? 4 * x * x * x : 1 - std::pow(2 - 2 * x, 3) / 2;
}

double cube(double x) {
    return x * x * x;
}

void applyEntrance(PropFrameState& state, PropEnter enter, const PropKind* kind, double p) {
    switch (enter) {
    case PropEnter::pop: {
        // Grows from 0.3 with a slight overshoot (about 1.085 near p = 0.56) and settles at 1,
        // while the opacity arrives early.
        const double q = p - 1;
        state.scale = 0.3 + 0.7 * (1 + 2.9 * cube(q) + 1.9 * q * q);
        const double u = 1.6 * p;
        state.alpha = u <= 0 ? 0 : u > 1 ? 1 : 1 - cube(1 - u);
        return;
    }
    case PropEnter::fade:
        state.alpha = ease(p);
        return;
    case PropEnter::slide: {
        // Rises into place from 0.3 of its height below.
        const double c = cube(1 - p);
        state.alpha = 1 - c;
        state.offsetY = 0.3 * c;
        return;
    }
    case PropEnter::draw:
        if (kind && kind->supportsEnter(PropEnter::draw))
            state.drawn = ease(p);
        else
            state.alpha = ease(p);
        return;
    case PropEnter::type:
        if (kind && kind->supportsEnter(PropEnter::type))
            state.typed = std::floor(kTypingSteps * p) / kTypingSteps;
        else
            state.alpha = ease(p);
        return;
    }
}

// `f` is the position within one loop, 0...1.
void applyEmphasis(PropFrameState& state, PropEmphasis emphasis, double f) {
    constexpr double twoPi = 2 * std::numbers::pi;
    switch (emphasis) {
    case PropEmphasis::none:
        return;
    case PropEmphasis::pulse:
        state.scale *= 1 + 0.08 * (0.5 - 0.5 * std::cos(twoPi * f));
        return;
    case PropEmphasis::wiggle:
        state.rotation = 6 * std::sin(-twoPi * f);
        return;
    case PropEmphasis::bounce:
        // Up by 0.12 of its height easing out, back down easing in, then a rest.
        if (f < 0.4)
            state.offsetY += -0.12 * (1 - cube(1 - f / 0.4));
        else if (f < 0.6)
            state.offsetY += -0.12 * (1 - cube(clamp01((f - 0.4) / 0.2)));
        return;
    case PropEmphasis::glow:
        state.glow = 0.5 - 0.5 * std::cos(twoPi * f);
        return;
    }
}

// `q` runs from 0 when the exit starts to 1 at the end of the range (and stays 1 past it).
void applyExit(PropFrameState& state, PropExit exit, double q) {
    switch (exit) {
    case PropExit::shrink: {
        const double c = clamp01(q);
        if (q > 0) state.scale *= 1 - 0.7 * cube(c);
        state.alpha *= 1 - cube(c);
        return;
    }
    case PropExit::fade:
        if (q > 0) state.alpha *= 1 - ease(q);
        return;
    }
}

} // namespace

double duration(PropEnter enter) {
    switch (enter) {
    case PropEnter::pop:
        return 0.45;
    case PropEnter::fade:
        return 0.4;
    case PropEnter::slide:
        return 0.45;
    case PropEnter::draw:
        return 0.7;
    case PropEnter::type:
        return 1.0;
    }
    return 0.45;
}

double period(PropEmphasis emphasis) {
    switch (emphasis) {
    case PropEmphasis::none:
        return 1.0;
    case PropEmphasis::pulse:
        return 1.2;
    case PropEmphasis::wiggle:
        return 0.9;
    case PropEmphasis::bounce:
        return 1.0;
    case PropEmphasis::glow:
        return 1.4;
    }
    return 1.0;
}

PropFrameState PropAnimation::frameState(const PropStyle& style, double t, double length) {
    PropFrameState state;
    if (!std::isfinite(t) || !std::isfinite(length)) return state;
    const PropKind* kind = style.kind();

    const double enterLength = std::max(kMinPhase, std::min(duration(style.enter), kEnterShare * length));
    applyEntrance(state, style.enter, kind, clamp01(t / enterLength));

    const double emphasisStart = std::max(kEmphasisDelay, enterLength);
    if (style.emphasis != PropEmphasis::none && t > emphasisStart) {
        // The remainder is exact, so the loop position stays in 0...1 however late t is.
        const double loopLength = period(style.emphasis);
        applyEmphasis(state, style.emphasis, std::fmod(t - emphasisStart, loopLength) / loopLength);
    }

    const double remaining = length - t;
    const double exitLength = std::max(kMinPhase, std::min(kExitShare * length, kPropExitDuration));
    if (remaining < exitLength) applyExit(state, style.exit, 1 - clamp01(remaining / exitLength));

    state.alpha = clamp01(state.alpha);
    return state;
}

} // namespace vistrel
