#include "VistrelCore/look/props/PropPlacement.h"
#include "VistrelCore/look/props/PropLibrary.h"
#include "VistrelCore/project/Project.h"

#include <gtest/gtest.h>

using namespace vistrel;

namespace {

constexpr double kWide = 16.0 / 9.0;

ClickEvent clickAt(double t, double x = 0.5, double y = 0.5, MouseButton button = MouseButton::left) {
    ClickEvent click;
    click.t = t;
    click.x = x;
    click.y = y;
    click.button = button;
    return click;
}

ClickEvent clickOn(const NRect& frame, double t = 1) {
    ClickEvent click = clickAt(t, frame.center().x, frame.center().y);
    click.element = UIElementInfo{};
    click.element->frame = frame;
    return click;
}

Project tenSecondRecording() {
    Project project;
    project.sourceDuration = 10;
    return project;
}

void expectNear(const NRect& actual, const NRect& expected, const char* label) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9) << label;
    EXPECT_NEAR(actual.y, expected.y, 1e-9) << label;
    EXPECT_NEAR(actual.width, expected.width, 1e-9) << label;
    EXPECT_NEAR(actual.height, expected.height, 1e-9) << label;
}

const PropKind& kind(const char* id) {
    return *PropLibrary::kind(QString::fromLatin1(id));
}

std::vector<QString> texts(const std::vector<Annotation>& annotations) {
    std::vector<QString> list;
    for (const Annotation& annotation : annotations)
        list.push_back(annotation.text);
    return list;
}

} // namespace

TEST(PropPlacement, KeptClicksAreLeftClicksOutsideCutsInTimeOrder) {
    Project project = tenSecondRecording();
    project.timeline.cuts = {Cut(TimeRange(4, 5), Cut::Reason::manual)};
    InputLog log;
    log.clicks = {clickAt(6, 0.1), clickAt(2), clickAt(4.5), clickAt(3, 0.5, 0.5, MouseButton::right),
                  clickAt(6, 0.2), clickAt(1)};
    EXPECT_EQ(PropPlacement::keptClicks(log, project), (std::vector<std::size_t>{5, 1, 0, 4}));

    project.timeline.trimEnd = 5.5;
    EXPECT_EQ(PropPlacement::keptClicks(log, project), (std::vector<std::size_t>{5, 1}));
}

TEST(PropPlacement, TargetIsTheElementFrameUnlessItIsTinyOrTheWholePicture) {
    const NRect button{0.1, 0.2, 0.3, 0.4};
    const NRect window{0.02, 0.01, 0.96, 0.97};
    const NRect wideStrip{0.02, 0.2, 0.96, 0.5};
    const NRect sliver{0.2, 0.2, 0.0005, 0.3};
    EXPECT_EQ(PropPlacement::target(clickOn(button), kWide), button);
    EXPECT_EQ(PropPlacement::target(clickOn(wideStrip), kWide), wideStrip);

    const double side = 0.04 * kWide;
    expectNear(PropPlacement::target(clickOn(window), kWide),
               {window.center().x - 0.02, window.center().y - side / 2, 0.04, side}, "window");
    expectNear(PropPlacement::target(clickOn(sliver), kWide), {0.18025, 0.35 - side / 2, 0.04, side},
               "sliver");
    expectNear(PropPlacement::target(clickAt(1, 0.5, 0.5), 0), {0.48, 0.5 - side / 2, 0.04, side},
               "no aspect");
    expectNear(PropPlacement::target(clickAt(1, 0.5, 0.5), 1), {0.48, 0.48, 0.04, 0.04}, "square recording");
}

TEST(PropPlacement, OutputAspectFallsBackToWide) {
    EXPECT_DOUBLE_EQ(PropPlacement::outputAspect(0.5, 1, 2), 1);
    EXPECT_DOUBLE_EQ(PropPlacement::outputAspect(1, 0, 2), 20000);
    EXPECT_EQ(PropPlacement::outputAspect(0, 1, 2), kWide);
    EXPECT_EQ(PropPlacement::outputAspect(1, 1, std::numeric_limits<double>::quiet_NaN()), kWide);
}

TEST(PropPlacement, EachAttachStyleSitsAgainstTheTarget) {
    const ClickEvent click = clickOn({0.4, 0.5, 0.1, 0.05});
    const double margin = 0.012 * kWide;
    const struct {
        const char* id;
        NRect expected;
    } cases[] = {
        {"box", {0.388, 0.5 - margin, 0.124, 0.05 + 2 * margin}},
        {"marker", {0.388, 0.5, 0.124, 0.05}},
        {"under", {0.4, 0.54, 0.1, 0.04}},
        {"step", {0.378, 0.4532, 0.044, 0.078}},
        {"arrow", {0.319, 0.52, 0.09, 0.16}},
        {"ring", {0.415, 0.465, 0.07, 0.12}},
        {"bubble", {0.51, 0.4, 0.16, 0.09}},
    };
    for (const auto& c : cases)
        expectNear(PropPlacement::place(kind(c.id), click, NRect::unit, kWide).rect, c.expected, c.id);

    // Inside a crop of the lower-right quarter the same proportions hold within the crop.
    const NRect quarter{0.5, 0.5, 0.5, 0.5};
    expectNear(PropPlacement::place(kind("ring"), clickAt(1, 0.75, 0.75), quarter, kWide).rect,
               {0.7325, 0.72, 0.035, 0.06}, "ring in a crop");
    // A crop of no width divides by a tiny width instead of failing.
    const NRect collapsed{0.2, 0, 0, 1};
    EXPECT_EQ(PropPlacement::place(kind("ring"), clickAt(1), collapsed, kWide).rect.width, 0);
}

TEST(PropPlacement, StartsALittleBeforeTheClickButNotBeforeZero) {
    EXPECT_EQ(PropPlacement::place(kind("ring"), clickAt(0.3), NRect::unit, kWide).start, 0);
    EXPECT_DOUBLE_EQ(PropPlacement::place(kind("ring"), clickAt(5), NRect::unit, kWide).start, 4.4);
}

TEST(PropPlacement, StepBadgesAreAddedOnceAtEveryKeptClick) {
    Project project = tenSecondRecording();
    project.timeline.cuts = {Cut(TimeRange(4, 5), Cut::Reason::manual)};
    InputLog log;
    log.clicks = {clickAt(6), clickAt(1), clickAt(4.5), clickAt(2, 0.5, 0.5, MouseButton::right), clickAt(3)};
    const RGBAColor color = RGBAColor::white;

    const std::vector<Annotation> steps = PropPlacement::stepProps("step", project, log, color);
    EXPECT_EQ(texts(steps), (std::vector<QString>{"1", "2", "3"}));
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].prop->click, 1);
    EXPECT_EQ(steps[2].prop->click, 0);
    EXPECT_EQ(steps[2].kind, Annotation::Kind::prop);
    EXPECT_EQ(steps[2].color, color);
    EXPECT_DOUBLE_EQ(steps[2].range.start, 5.4);
    EXPECT_DOUBLE_EQ(steps[2].range.end, 7.9);
    EXPECT_EQ(steps[2].prop->enter, kind("step").enter);
    EXPECT_EQ(steps[2].prop->exit, PropExit::fade);

    project.timeline.annotations = steps;
    EXPECT_TRUE(PropPlacement::stepProps("step", project, log, color).empty());

    project.timeline.annotations.erase(project.timeline.annotations.begin() + 1);
    const std::vector<Annotation> again = PropPlacement::stepProps("step", project, log, color);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].text, "2");
    EXPECT_EQ(again[0].prop->click, 4);

    const std::vector<Annotation> rings = PropPlacement::stepProps("ring", project, log, color);
    ASSERT_EQ(rings.size(), 3u);
    EXPECT_EQ(rings[0].text, "");
    EXPECT_DOUBLE_EQ(rings[0].range.start, 0.4);
    EXPECT_DOUBLE_EQ(rings[0].range.end, 2.2);
    EXPECT_TRUE(PropPlacement::stepProps("nonesuch", project, log, color).empty());
}

TEST(PropPlacement, StepPropsEndWithTheRecording) {
    Project project = tenSecondRecording();
    project.capture.pixelHeight = 0; // the aspect is then the pixel width over 1
    InputLog log;
    log.clicks = {clickAt(9.95, 0.5, 0.5)};
    for (const char* id : {"step", "ring"}) {
        const auto props = PropPlacement::stepProps(id, project, log, RGBAColor::white);
        ASSERT_EQ(props.size(), 1u) << id;
        EXPECT_DOUBLE_EQ(props[0].range.start, 9.35) << id;
        EXPECT_EQ(props[0].range.end, 10) << id;
    }
    const auto steps = PropPlacement::stepProps("step", project, log, RGBAColor::white);
    const NRect expected = PropPlacement::place(kind("step"), log.clicks[0], NRect::unit, 1920).rect;
    EXPECT_EQ(steps[0].rect, expected);
}

TEST(PropPlacement, ClickUnderAPointIsTheNearestInTimeAmongKeptLeftClicks) {
    const std::vector<ClickEvent> clicks = {clickAt(1, 0.5, 0.5), clickAt(5, 0.5, 0.5, MouseButton::right),
                                            clickAt(3, 0.52, 0.5), clickAt(7, 0.5, 0.5),
                                            clickAt(20, 0.5, 0.5)};
    auto keepAll = [](double) { return true; };
    auto noLaterThanTen = [](double t) { return t <= 10; };
    const struct {
        NPoint point;
        double time;
        std::function<bool(double)> isKept;
        std::optional<std::size_t> expected;
    } cases[] = {
        {{0.5, 0.5}, 5.5, keepAll, 3},
        {{0.5, 0.5}, 5, keepAll, 2}, // as near to 3 s as to 7 s: the earlier in the list
        {{0.5, 0.5}, 19, noLaterThanTen, 3},
        {{0.5, 0.5}, 2.1, keepAll, 2},
        {{0.421, 0.5}, 3, keepAll, 0}, // left of the click at 0.52
        {{0.595, 0.5}, 1, keepAll, 2}, // right of the clicks at 0.5, however near in time
        {{0.419, 0.5}, 3, keepAll, std::nullopt},
        {{0.5, 0.62}, 3, keepAll, std::nullopt},
        {{0.5, 0.5}, 3, [](double) { return false; }, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PropPlacement::click(c.point, c.time, clicks, kWide, c.isKept), c.expected)
            << c.point.x << "," << c.point.y << " at " << c.time;
}

TEST(PropPlacement, NewPropRectStaysInsideTheCrop) {
    const NRect crop{0.2, 0.1, 0.5, 0.5};
    const NRect topLeft = PropPlacement::rect(kind("box"), {0, 0}, crop, kWide);
    EXPECT_EQ(topLeft.x, crop.x);
    EXPECT_EQ(topLeft.y, crop.y);
    EXPECT_DOUBLE_EQ(topLeft.width, 0.09);
    EXPECT_DOUBLE_EQ(topLeft.height, 0.05);

    const NRect bottomRight = PropPlacement::rect(kind("box"), {1, 1}, crop, kWide);
    EXPECT_DOUBLE_EQ(bottomRight.maxX(), crop.maxX());
    EXPECT_DOUBLE_EQ(bottomRight.maxY(), crop.maxY());
    expectNear(PropPlacement::rect(kind("box"), {0.5, 0.5}, NRect::unit, kWide), {0.41, 0.45, 0.18, 0.1},
               "centre");
}

TEST(PropPlacement, MadePropsTakeTheKindsDefaults) {
    const TimeRange range(1, 2);
    const NRect rect{0.1, 0.1, 0.2, 0.2};
    const Annotation unknown =
        PropPlacement::makeProp("nonesuch", std::nullopt, 3, range, rect, RGBAColor::white);
    EXPECT_EQ(unknown.kind, Annotation::Kind::prop);
    EXPECT_EQ(unknown.text, "");
    EXPECT_FALSE(unknown.textSize);
    EXPECT_EQ(unknown.prop, PropStyle("nonesuch", 0, PropEnter::pop, PropExit::fade, PropEmphasis::none, 3));

    const Annotation bubble =
        PropPlacement::makeProp("bubble", std::nullopt, std::nullopt, range, rect, RGBAColor::white);
    EXPECT_EQ(bubble.text, kind("bubble").sampleText);
    EXPECT_EQ(bubble.prop->enter, kind("bubble").enter);
    EXPECT_FALSE(bubble.prop->click);
    EXPECT_EQ(PropPlacement::makeProp("bubble", QStringLiteral("Hi"), 0, range, rect, RGBAColor::white).text,
              "Hi");
}
