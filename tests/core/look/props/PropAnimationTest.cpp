#include "VistrelCore/look/props/PropAnimation.h"

#include <gtest/gtest.h>

#include <limits>
#include <numbers>

using namespace vistrel;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

PropStyle style(const char* id, PropEnter enter, PropEmphasis emphasis = PropEmphasis::none,
                PropExit exit = PropExit::fade) {
    return PropStyle(QString::fromUtf8(id), 0, enter, exit, emphasis);
}

void expectState(const PropFrameState& actual, const PropFrameState& expected, double tolerance = 1e-9) {
    EXPECT_NEAR(actual.alpha, expected.alpha, tolerance) << "alpha";
    EXPECT_NEAR(actual.scale, expected.scale, tolerance) << "scale";
    EXPECT_NEAR(actual.offsetY, expected.offsetY, tolerance) << "offsetY";
    EXPECT_NEAR(actual.rotation, expected.rotation, tolerance) << "rotation";
    EXPECT_NEAR(actual.drawn, expected.drawn, tolerance) << "drawn";
    EXPECT_NEAR(actual.typed, expected.typed, tolerance) << "typed";
    EXPECT_NEAR(actual.glow, expected.glow, tolerance) << "glow";
}

struct Case {
    const char* what;
    PropStyle style;
    double t;
    double length;
    PropFrameState expected;
};

void expectCases(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectState(PropAnimation::frameState(c.style, c.t, c.length), c.expected);
    }
}

} // namespace

TEST(PropAnimation, NominalLengths) {
    const struct {
        PropEnter enter;
        double seconds;
    } enters[] = {{PropEnter::pop, 0.45},
                  {PropEnter::fade, 0.4},
                  {PropEnter::slide, 0.45},
                  {PropEnter::draw, 0.7},
                  {PropEnter::type, 1.0}};
    for (const auto& c : enters)
        EXPECT_EQ(duration(c.enter), c.seconds);

    const struct {
        PropEmphasis emphasis;
        double seconds;
    } loops[] = {{PropEmphasis::none, 1.0},
                 {PropEmphasis::pulse, 1.2},
                 {PropEmphasis::wiggle, 0.9},
                 {PropEmphasis::bounce, 1.0},
                 {PropEmphasis::glow, 1.4}};
    for (const auto& c : loops)
        EXPECT_EQ(period(c.emphasis), c.seconds);
    EXPECT_EQ(kPropExitDuration, 0.3);
}

TEST(PropAnimation, EntranceCurves) {
    const PropStyle pop = style("bubble", PropEnter::pop);
    expectCases({
        // Pop over 0.45 s of a 3 s prop: from 0.3 with an overshoot, settling at 1.
        {"pop start", pop, 0, 3, {.alpha = 0, .scale = 0.3}},
        {"pop before its range", pop, -1, 3, {.alpha = 0, .scale = 0.3}},
        {"pop half way", pop, 0.225, 3, {.alpha = 0.992, .scale = 1.07875}},
        {"pop overshoot", pop, 0.56 * 0.45, 3, {.alpha = 1 - 0.104 * 0.104 * 0.104, .scale = 1.08456448}},
        {"pop settled", pop, 0.45, 3, {}},
        {"pop later", pop, 1.2, 3, {}},
        // Fade: cubic ease in and out over 0.4 s.
        {"fade quarter", style("rect", PropEnter::fade), 0.1, 3, {.alpha = 0.0625}},
        {"fade half", style("rect", PropEnter::fade), 0.2, 3, {.alpha = 0.5}},
        {"fade three quarters", style("rect", PropEnter::fade), 0.3, 3, {.alpha = 0.9375}},
        // Slide rises from 0.3 of its height below.
        {"slide start", style("tip", PropEnter::slide), 0, 3, {.alpha = 0, .offsetY = 0.3}},
        {"slide half", style("tip", PropEnter::slide), 0.225, 3, {.alpha = 0.875, .offsetY = 0.0375}},
        // Draw traces strokes and the outlines that allow it; anything else fades in.
        {"draw stroke", style("arrow", PropEnter::draw), 0.35, 3, {.drawn = 0.5}},
        {"draw box outline", style("box", PropEnter::draw), 0.175, 3, {.drawn = 0.0625}},
        {"draw unsuited kind", style("ring", PropEnter::draw), 0.35, 3, {.alpha = 0.5}},
        {"draw unknown kind", style("mystery", PropEnter::draw), 0.35, 3, {.alpha = 0.5}},
        // Type reveals text in 18 steps over 1 s; kinds without text fade in.
        {"type half", style("typer", PropEnter::type), 0.5, 3, {.typed = 0.5}},
        {"type between steps", style("typer", PropEnter::type), 0.99, 3, {.typed = 17.0 / 18}},
        {"type without text", style("arrow", PropEnter::type), 0.5, 3, {.alpha = 0.5}},
        // The entrance takes at most 0.6 of a short prop: 0.6 s of a 1 s prop.
        {"type squeezed", style("typer", PropEnter::type), 0.3, 1, {.typed = 0.5}},
    });
}

TEST(PropAnimation, EmphasisLoops) {
    // A fade entrance lasts 0.4 s, so every loop below starts at 0.5 s.
    const auto at = [](PropEmphasis emphasis, double fraction) { return 0.5 + fraction * period(emphasis); };
    const PropStyle pulse = style("ring", PropEnter::fade, PropEmphasis::pulse);
    const PropStyle wiggle = style("ring", PropEnter::fade, PropEmphasis::wiggle);
    const PropStyle bounce = style("ring", PropEnter::fade, PropEmphasis::bounce);
    const PropStyle glow = style("ring", PropEnter::fade, PropEmphasis::glow);
    expectCases({
        {"pulse not yet", pulse, 0.5, 100, {}},
        {"pulse quarter", pulse, at(PropEmphasis::pulse, 0.25), 100, {.scale = 1.04}},
        {"pulse half", pulse, at(PropEmphasis::pulse, 0.5), 100, {.scale = 1.08}},
        {"pulse second loop", pulse, at(PropEmphasis::pulse, 1.5), 100, {.scale = 1.08}},
        {"wiggle quarter", wiggle, at(PropEmphasis::wiggle, 0.25), 100, {.rotation = -6}},
        {"wiggle three quarters", wiggle, at(PropEmphasis::wiggle, 0.75), 100, {.rotation = 6}},
        {"bounce rising", bounce, at(PropEmphasis::bounce, 0.2), 100, {.offsetY = -0.105}},
        {"bounce top", bounce, at(PropEmphasis::bounce, 0.4), 100, {.offsetY = -0.12}},
        {"bounce falling", bounce, at(PropEmphasis::bounce, 0.5), 100, {.offsetY = -0.105}},
        {"bounce resting", bounce, at(PropEmphasis::bounce, 0.8), 100, {}},
        {"glow quarter", glow, at(PropEmphasis::glow, 0.25), 100, {.glow = 0.5}},
        {"glow half", glow, at(PropEmphasis::glow, 0.5), 100, {.glow = 1}},
        // A longer entrance delays the loop: a drawn box glows from 0.7 s.
        {"after a long entrance",
         style("box", PropEnter::draw, PropEmphasis::glow),
         0.7 + 0.7,
         100,
         {.glow = 1}},
        // A bounce adds to the slide's own offset.
        {"bounce on a slide",
         style("hand", PropEnter::slide, PropEmphasis::bounce),
         0.5 + 0.4,
         100,
         {.offsetY = -0.12}},
    });

    // Far into a long prop the loop position still lies within one period.
    const PropFrameState late = PropAnimation::frameState(wiggle, 1e300, 2e300);
    EXPECT_TRUE(std::isfinite(late.rotation));
    EXPECT_LE(std::abs(late.rotation), 6);
}

TEST(PropAnimation, ExitsAndWorkedTimelines) {
    const PropStyle shrink = style("bubble", PropEnter::pop, PropEmphasis::none, PropExit::shrink);
    expectCases({
        {"shrink half", shrink, 2.85, 3, {.alpha = 0.875, .scale = 0.9125}},
        {"shrink past the end", shrink, 4, 3, {.alpha = 0, .scale = 0.3}},
        {"fade past the end", style("bubble", PropEnter::pop), 4, 3, {.alpha = 0}},
        // A 0.05 s prop: entrance and exit both last its whole length and overlap.
        {"tiny prop half way",
         style("bubble", PropEnter::pop),
         0.025,
         0.05,
         {.alpha = 0.992 * 0.5, .scale = 1.07875}},
        {"tiny prop start", style("bubble", PropEnter::pop), 0, 0.05, {.alpha = 0, .scale = 0.3}},
    });

    // A 2.5 s pulsing prop: the fade entrance ends at 0.4 s, the pulse starts at 0.5 s and the
    // 0.3 s fade exit at 2.2 s.
    const PropStyle pulseFade = style("ring", PropEnter::fade, PropEmphasis::pulse);
    const struct {
        double t;
        double alpha;
    } fadeOut[] = {{0.3, 0.9375}, {0.4, 1}, {2.2, 1}, {2.275, 0.9375}, {2.35, 0.5}, {2.5, 0}};
    for (const auto& c : fadeOut)
        EXPECT_NEAR(PropAnimation::frameState(pulseFade, c.t, 2.5).alpha, c.alpha, 1e-9) << c.t;
    EXPECT_EQ(PropAnimation::frameState(pulseFade, 0.5, 2.5).scale, 1);
    EXPECT_NEAR(PropAnimation::frameState(pulseFade, 0.5 + 0.6, 2.5).scale, 1.08, 1e-9);

    // Past the end, shrinking leaves 0.3 of whatever scale the entrance and emphasis give.
    const PropStyle pulseShrink = style("ring", PropEnter::pop, PropEmphasis::pulse, PropExit::shrink);
    for (const double t : {3.1, 4.0, 7.3}) {
        const double shown =
            PropAnimation::frameState(style("ring", PropEnter::pop, PropEmphasis::pulse), t, 3).scale;
        const PropFrameState gone = PropAnimation::frameState(pulseShrink, t, 3);
        EXPECT_DOUBLE_EQ(gone.scale, 0.3 * shown) << t;
        EXPECT_EQ(gone.alpha, 0) << t;
    }
}

TEST(PropAnimation, UnusableTimesGiveTheNeutralState) {
    const PropStyle ring = style("ring", PropEnter::pop, PropEmphasis::pulse, PropExit::shrink);
    const struct {
        double t;
        double length;
    } cases[] = {{kNaN, 3}, {1, kNaN}, {kInf, 3}, {-kInf, 3}, {1, kInf}, {1, -kInf}};
    for (const auto& c : cases)
        EXPECT_EQ(PropAnimation::frameState(ring, c.t, c.length), PropFrameState{}) << c.t << " " << c.length;
}
