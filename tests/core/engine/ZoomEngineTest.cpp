#include "VistrelCore/engine/ZoomEngine.h"

#include "VistrelCore/engine/MotionBaker.h"
#include "VistrelCore/engine/ProjectZooms.h"
#include "VistrelCore/engine/ZoomStyle.h"
#include "VistrelCore/project/Project.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace vistrel;

namespace {

using Source = ZoomSegment::Source;
using Focus = ZoomSegment::Focus;

ClickEvent click(double t, MouseButton button = MouseButton::left) {
    ClickEvent event;
    event.t = t;
    event.button = button;
    return event;
}

const NRect kField{0.2, 0.3, 0.4, 0.1};

ClickEvent textFieldClick(double t, QString role = QStringLiteral("AXTextField"),
                          std::optional<NRect> frame = kField) {
    ClickEvent event = click(t);
    event.element = UIElementInfo{role, {}, {}, {}, frame};
    return event;
}

std::vector<KeyEvent> typing(std::initializer_list<double> times) {
    std::vector<KeyEvent> keys;
    for (const double t : times)
        keys.push_back({t, true, std::nullopt});
    return keys;
}

AutoZoomConfig configWith(const std::function<void(AutoZoomConfig&)>& change) {
    AutoZoomConfig config;
    change(config);
    return config;
}

void expectRanges(const std::vector<ZoomSegment>& zooms, const std::vector<TimeRange>& expected,
                  const std::string& label) {
    ASSERT_EQ(zooms.size(), expected.size()) << label;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_DOUBLE_EQ(zooms[i].range.start, expected[i].start) << label << " zoom " << i;
        EXPECT_DOUBLE_EQ(zooms[i].range.end, expected[i].end) << label << " zoom " << i;
    }
}

ZoomSegment zoom(double start, double end, Source source = Source::manual) {
    return ZoomSegment(TimeRange(start, end), 2, Focus::followCursor(), source);
}

} // namespace

TEST(ZoomEngine, SingleClickWithDefaultsZoomsInFollowingTheCursor) {
    InputLog log;
    log.clicks = {click(10)};
    const auto zooms = ZoomEngine::plan(log, AutoZoomConfig{}, 60);
    expectRanges(zooms, {{9.4, 11.6}}, "one click");
    ASSERT_EQ(zooms.size(), 1u);
    EXPECT_EQ(zooms[0].scale, 2.0);
    EXPECT_TRUE(zooms[0].focus.isFollowingCursor());
    EXPECT_EQ(zooms[0].source, Source::autoClick);
    EXPECT_FALSE(zooms[0].angle);
}

TEST(ZoomEngine, ClickGroupingClippingAndDropping) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const auto noMerging = configWith([](AutoZoomConfig& c) { c.mergeGap = 0; });
    struct Case {
        const char* label;
        std::vector<ClickEvent> clicks;
        AutoZoomConfig config;
        double duration;
        std::vector<TimeRange> expected;
    };
    const Case cases[] = {
        {"a gap equal to the window joins", {click(10), click(13)}, noMerging, 60, {{9.4, 14.6}}},
        {"a longer gap starts a new group",
         {click(10), click(13.01)},
         noMerging,
         60,
         {{9.4, 11.6}, {12.41, 14.61}}},
        {"nearby groups merge", {click(10), click(13.01)}, AutoZoomConfig{}, 60, {{9.4, 14.61}}},
        {"clicks are sorted first", {click(13.01), click(10)}, noMerging, 60, {{9.4, 11.6}, {12.41, 14.61}}},
        {"other buttons never zoom",
         {click(10, MouseButton::right), click(20, MouseButton::other)},
         {},
         60,
         {}},
        {"a click near the start is clipped", {click(0.2)}, {}, 60, {{0, 1.8}}},
        {"a click near the end is clipped", {click(9.9)}, {}, 10, {{9.3, 10}}},
        {"0.2 s or less is dropped",
         {click(10.45)},
         {},
         10,
         {}},
        {"a group below minClicks is skipped",
         {click(10), click(30), click(31)},
         configWith([](AutoZoomConfig& c) { c.minClicks = 2; }),
         60,
         {{29.4, 32.6}}},
        {"minClicks below one still needs a click",
         {click(10)},
         configWith([](AutoZoomConfig& c) { c.minClicks = 0; }),
         60,
         {{9.4, 11.6}}},
        {"disabled", {click(10)}, configWith([](AutoZoomConfig& c) { c.enabled = false; }), 60, {}},
        {"no duration", {click(10)}, {}, 0, {}},
        {"NaN duration", {click(10)}, {}, nan, {}},
    };
    for (const Case& c : cases) {
        InputLog log;
        log.clicks = c.clicks;
        expectRanges(ZoomEngine::makeSegments(log, c.config, c.duration), c.expected, c.label);
    }
}

TEST(ZoomEngine, ClickScaleIsLimited) {
    InputLog log;
    log.clicks = {click(10)};
    for (const auto& [asked, expected] : {std::pair{9.0, 4.0}, {0.5, 1.0}}) {
        const double scale = asked; // a lambda may not capture a structured binding under Clang 14
        const auto zooms = ZoomEngine::plan(log, configWith([&](AutoZoomConfig& c) { c.scale = scale; }), 60);
        ASSERT_EQ(zooms.size(), 1u);
        EXPECT_EQ(zooms[0].scale, expected) << scale;
    }
}

TEST(ZoomEngine, TypingBursts) {
    struct Case {
        const char* label;
        std::vector<KeyEvent> keys;
        AutoZoomConfig config;
        std::vector<TimeRange> expected;
    };
    std::vector<KeyEvent> withShortcuts = typing({5.0, 5.6, 6.2});
    withShortcuts.insert(withShortcuts.begin() + 1, {30.0, false, QStringLiteral("Ctrl+S")});
    const Case cases[] = {
        {"6.2 - 5.0 reaches 1.2", typing({5.0, 5.6, 6.2}), {}, {{4.4, 7.8}}},
        {"2.3 - 1.1 falls short of 1.2", typing({1.1, 1.7, 2.3}), {}, {}},
        {"a gap of exactly 1 s joins", typing({5.0, 6.0, 7.0}), {}, {{4.4, 8.6}}},
        {"a gap of 1.01 s splits", typing({5.0, 6.0, 7.01}), {}, {}},
        // The zoom holds while keys keep coming: a short burst during its hold lengthens it.
        {"keys that keep coming hold the zoom", typing({5.0, 5.6, 6.2, 7.5, 8.0}), {}, {{4.4, 9.6}}},
        {"keys after the hold and the gap do not", typing({5.0, 5.6, 6.2, 9.0, 9.3}), {}, {{4.4, 7.8}}},
        {"keys that are not typing are ignored", withShortcuts, {}, {{4.4, 7.8}}},
        {"typing zooms can be off",
         typing({5.0, 5.6, 6.2}),
         configWith([](AutoZoomConfig& c) { c.zoomOnTyping = false; }),
         {}},
    };
    for (const Case& c : cases) {
        InputLog log;
        log.keys = c.keys;
        expectRanges(ZoomEngine::plan(log, c.config, 60), c.expected, c.label);
    }

    InputLog log;
    log.keys = typing({5.0, 5.6, 6.2});
    const auto zooms = ZoomEngine::plan(log, AutoZoomConfig{}, 60);
    ASSERT_EQ(zooms.size(), 1u);
    EXPECT_DOUBLE_EQ(zooms[0].scale, 2.3);
    EXPECT_EQ(zooms[0].source, Source::autoTyping);
    EXPECT_TRUE(zooms[0].focus.isFollowingCursor()) << "no click and no cursor: nothing to fix on";

    const auto close = ZoomEngine::plan(log, configWith([](AutoZoomConfig& c) { c.scale = 3.9; }), 60);
    ASSERT_EQ(close.size(), 1u);
    EXPECT_EQ(close[0].scale, 4.0);
}

TEST(ZoomEngine, TypingFocusLooksAtTheLastClickedTextField) {
    const double burstStart = 40;
    const std::vector<CursorSample> cursor = {{0, 0.6, 0.6, 0}, {80, 0.6, 0.6, 0}};
    const NPoint field = kField.center();
    const NPoint cursorAtStart{0.6, 0.6};
    // Where the last click was pressed: the typing goes there, not where the pointer went.
    const NPoint lastClick{0.5, 0.5};
    struct Case {
        const char* label;
        std::vector<ClickEvent> clicks;
        std::optional<NPoint> expected;
    };
    ClickEvent rightClickOnField = textFieldClick(28);
    rightClickOnField.button = MouseButton::right;
    const Case cases[] = {
        {"text field 12 s before", {textFieldClick(28)}, field},
        {"every text-input role counts", {textFieldClick(28, QStringLiteral("AXSearchField"))}, field},
        {"any button counts", {rightClickOnField}, field},
        {"clicks after the start are passed over", {textFieldClick(28), click(41)}, field},
        {"31 s before is too old", {textFieldClick(9)}, cursorAtStart},
        {"exactly 30 s before is too old", {textFieldClick(10)}, cursorAtStart},
        {"a later click hides the field", {textFieldClick(28), click(35)}, lastClick},
        {"another role", {textFieldClick(28, QStringLiteral("AXButton"))}, lastClick},
        {"a field without a frame",
         {textFieldClick(28, QStringLiteral("AXTextField"), std::nullopt)},
         lastClick},
        {"no clicks", {}, cursorAtStart},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZoomEngine::typingFocus(burstStart, c.clicks, cursor), c.expected) << c.label;
    EXPECT_EQ(ZoomEngine::typingFocus(burstStart, {}, {}), std::nullopt);
}

TEST(ZoomEngine, TypingZoomOnAFieldIsFixedAndLendsItsFocusWhenMerged) {
    InputLog log;
    log.clicks = {textFieldClick(10)};
    log.keys = typing({22.0, 22.7, 23.4});
    auto zooms = ZoomEngine::plan(log, AutoZoomConfig{}, 60);
    ASSERT_EQ(zooms.size(), 2u);
    EXPECT_EQ(zooms[1].source, Source::autoTyping);
    EXPECT_EQ(zooms[1].focus, Focus::fixed(kField.center()));

    log.keys = typing({11.5, 12.1, 12.8});
    zooms = ZoomEngine::plan(log, AutoZoomConfig{}, 60);
    expectRanges(zooms, {{9.4, 14.4}}, "typing merged into the click zoom");
    ASSERT_EQ(zooms.size(), 1u);
    EXPECT_EQ(zooms[0].source, Source::autoClick);
    EXPECT_EQ(zooms[0].focus, Focus::fixed(kField.center()));
    EXPECT_DOUBLE_EQ(zooms[0].scale, 2.3);
}

// A button at the top right opens a dialog whose name field is typed into and whose button is
// pressed: the field's fixed view would keep the first button out, so the zoom on that button
// hands over to the typing's when the typing's begins; the dialog's button is in the field's view.
TEST(ZoomEngine, AZoomLooksAtTheTypingOnlyWhereItShowsItsClicksToo) {
    ClickEvent newProject = click(1.6);
    newProject.x = 0.885;
    newProject.y = 0.152;
    const NRect field{0.333, 0.392, 0.333, 0.058};
    ClickEvent name = textFieldClick(3.6, QStringLiteral("AXTextField"), field);
    name.x = 0.427;
    name.y = 0.42;
    ClickEvent create = click(8.6);
    create.x = 0.609;
    create.y = 0.56;
    InputLog log;
    log.keys = typing({4.2, 4.5, 4.8, 5.1, 5.4, 5.7, 6.0});

    log.clicks = {newProject, name, create};
    auto zooms = ZoomEngine::plan(log, AutoZoomConfig{}, 12);
    ASSERT_EQ(zooms.size(), 2u);
    EXPECT_TRUE(zooms[0].focus.isFollowingCursor());
    EXPECT_TRUE(zooms[0].range.contains(1.6));
    EXPECT_DOUBLE_EQ(zooms[0].range.end, zooms[1].range.start);
    EXPECT_LT(zooms[1].range.start, 4.2) << "settled by the first key";
    EXPECT_EQ(zooms[1].source, Source::autoTyping);
    EXPECT_EQ(zooms[1].focus, Focus::fixed(field.center()));
    EXPECT_TRUE(zooms[1].range.contains(8.6)) << "the dialog's button is in the field's view";

    log.clicks = {name, create};
    zooms = ZoomEngine::plan(log, AutoZoomConfig{}, 12);
    ASSERT_EQ(zooms.size(), 1u);
    EXPECT_EQ(zooms[0].focus, Focus::fixed(field.center())) << "the field's focus shows both clicks";

    const struct {
        const char* label;
        NPoint focus;
        double scale;
        NPoint point;
        bool shown;
    } cases[] = {
        {"at the focus", {0.5, 0.5}, 2, {0.5, 0.5}, true},
        {"inside, clear of the edge", {0.5, 0.5}, 2, {0.7, 0.3}, true},
        {"on the view's edge", {0.5, 0.5}, 2, {0.75, 0.5}, false},
        {"beside a focus in a corner, whose view is kept inside", {0.95, 0.05}, 2, {0.6, 0.4}, true},
        {"outside a corner's view", {0.95, 0.05}, 2, {0.4, 0.1}, false},
        {"a scale beyond the largest is held to it", {0.5, 0.5}, 9, {0.6, 0.5}, true},
    };
    for (const auto& c : cases) EXPECT_EQ(ZoomEngine::shows(c.focus, c.scale, c.point), c.shown) << c.label;
}

TEST(ZoomEngine, TypingZoomLooksWhereTheDesktopSaysTheTextWent) {
    InputLog log;
    // The click put the pointer on the terminal's title; the caret is on its bottom line and
    // moves right as the line is typed.
    log.clicks = {click(10)};
    log.keys = typing({22.0, 22.7, 23.4, 24.1});
    log.keys[0].textFocus = NPoint{0.2, 0.9};
    log.keys[2].textFocus = NPoint{0.4, 0.9};
    auto zooms = ZoomEngine::plan(log, AutoZoomConfig{}, 60);
    ASSERT_EQ(zooms.size(), 2u);
    ASSERT_TRUE(zooms[1].focus.fixedPoint);
    EXPECT_NEAR(zooms[1].focus.fixedPoint->x, 0.3, 1e-9) << "the middle of the typed stretch";
    EXPECT_NEAR(zooms[1].focus.fixedPoint->y, 0.9, 1e-9);

    for (KeyEvent& key : log.keys) key.textFocus.reset();
    zooms = ZoomEngine::plan(log, AutoZoomConfig{}, 60);
    EXPECT_EQ(zooms[1].focus, Focus::fixed(NPoint{0.5, 0.5})) << "without the desktop's word: the last click";
}

TEST(ZoomEngine, MergeKeepsTheEarlierSegmentAndNeverShortensIt) {
    const ZoomSegment outer = zoom(0, 5, Source::autoClick);
    ZoomSegment inner = zoom(1, 2, Source::autoTyping);
    inner.scale = 3;
    const auto merged = ZoomEngine::merge({inner, outer}, 1.2, 60);
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_EQ(merged[0].id, outer.id);
    EXPECT_EQ(merged[0].range, TimeRange(0, 5));
    EXPECT_EQ(merged[0].scale, 3);
    EXPECT_TRUE(merged[0].focus.isFollowingCursor()) << "a typing zoom following the cursor lends no focus";

    expectRanges(ZoomEngine::merge({zoom(0, 1), zoom(3, 4)}, 1.2, 60), {{0, 1}, {3, 4}}, "far apart");
}

TEST(ZoomEngine, RebuildKeepsManualZoomsAndReplansTheRest) {
    Project project;
    project.sourceDuration = 60;
    project.timeline.zooms = {zoom(30, 32), zoom(5, 7, Source::autoClick), zoom(9.4, 10)};
    InputLog log;
    log.clicks = {click(10)};

    project.autoZoom.enabled = false;
    Project off = project;
    ZoomEngine::rebuild(off, log);
    expectRanges(off.timeline.zooms, {{9.4, 10}, {30, 32}}, "disabled");

    project.autoZoom.enabled = true;
    ZoomEngine::rebuild(project, log);
    expectRanges(project.timeline.zooms, {{9.4, 10}, {9.4, 11.6}, {30, 32}}, "replanned");
    EXPECT_EQ(project.timeline.zooms[0].source, Source::manual)
        << "a manual zoom stays first on an equal start";
    EXPECT_EQ(project.timeline.zooms[1].source, Source::autoClick);
}

TEST(ZoomEngine, FittingAroundExistingZooms) {
    const ZoomSegment planned = zoom(4.5, 6.6, Source::autoClick);
    const std::vector<ClickEvent> clicks = {click(5.0)};
    struct Case {
        TimeRange existing;
        std::optional<TimeRange> expected;
    };
    const Case cases[] = {
        {{6, 9}, TimeRange(4.5, 6.0)},
        {{3, 5.5}, TimeRange(5.5, 6.6)},
        {{3, 6.5}, std::nullopt},
        {{7, 9}, TimeRange(4.5, 6.6)},
    };
    for (const Case& c : cases) {
        const std::vector<TimeRange> avoiding = {c.existing};
        const auto fitted = ZoomEngine::fitted(planned, clicks, avoiding);
        ASSERT_EQ(fitted.has_value(), c.expected.has_value()) << c.existing.start;
        if (!fitted) continue;
        EXPECT_EQ(fitted->range, *c.expected);
        EXPECT_EQ(fitted->source, Source::manual);
        EXPECT_NE(fitted->id, planned.id);
    }
}

TEST(ZoomEngine, ZoomsForClicksIgnoreTheGroupingSettingsAndAvoidExistingZooms) {
    const auto strict = configWith([](AutoZoomConfig& c) {
        c.enabled = false;
        c.minClicks = 5;
    });
    const std::vector<ClickEvent> clicks = {click(5.0), click(20.0)};
    const std::vector<ZoomSegment> existing = {zoom(19, 23), zoom(6, 9)};
    const auto made = ZoomEngine::zoomSegments(clicks, existing, strict, 60);
    expectRanges(made, {{4.4, 6.0}}, "the click inside an existing zoom gets none");
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].source, Source::manual);
}

TEST(ProjectZooms, ClicksWithoutZoom) {
    Project project;
    project.sourceDuration = 20;
    project.timeline.zooms = {zoom(3, 3.5), zoom(2, 4), zoom(std::numeric_limits<double>::quiet_NaN(), 100)};
    project.timeline.cuts = {Cut(TimeRange(6, 7), Cut::Reason::manual)};
    const std::vector<ClickEvent> clicks = {
        click(8), click(2), click(4), click(3.6), click(6.5), click(1), click(8.5, MouseButton::right)};
    std::vector<double> left;
    for (const ClickEvent& c : ProjectZooms::clicksWithoutZoom(project, clicks))
        left.push_back(c.t);
    EXPECT_EQ(left, (std::vector<double>{1, 4, 8}));
}

TEST(ProjectZooms, PausedZoomsAreNotRendered) {
    Project project;
    project.timeline.zooms = {zoom(1, 2)};
    EXPECT_EQ(ProjectZooms::renderedZooms(project).size(), 1u);
    EXPECT_EQ(ProjectZooms::forRendering(project), project);

    project.zoomsPaused = true;
    EXPECT_TRUE(ProjectZooms::renderedZooms(project).empty());
    const Project rendered = ProjectZooms::forRendering(project);
    EXPECT_TRUE(rendered.timeline.zooms.empty());
    EXPECT_EQ(project.timeline.zooms.size(), 1u);
}

TEST(ZoomStyle, PresetsAndMatching) {
    EXPECT_EQ(ZoomStyles::allCases, (std::array{ZoomStyle::roomy, ZoomStyle::balanced, ZoomStyle::tight}));
    EXPECT_EQ(ZoomStyles::displayName(ZoomStyle::balanced), QStringLiteral("Balanced"));
    EXPECT_EQ(ZoomStyles::matching(AutoZoomConfig{}), std::nullopt) << "2.0 is a custom scale";

    struct Case {
        ZoomStyle style;
        double scale, leadIn, hold, mergeGap;
    };
    for (const Case& c :
         {Case{ZoomStyle::roomy, 1.5, 0.6, 2.4, 1.6}, Case{ZoomStyle::balanced, 1.8, 0.5, 1.6, 1.2},
          Case{ZoomStyle::tight, 2.2, 0.35, 1.0, 0.8}}) {
        AutoZoomConfig config;
        config.minClicks = 3;
        ZoomStyles::apply(c.style, config);
        EXPECT_EQ(config.scale, c.scale);
        EXPECT_EQ(config.leadIn, c.leadIn);
        EXPECT_EQ(config.hold, c.hold);
        EXPECT_EQ(config.mergeGap, c.mergeGap);
        EXPECT_EQ(config.minClicks, 3);
        EXPECT_EQ(ZoomStyles::matching(config), c.style);
    }

    AutoZoomConfig near;
    near.scale = 2.2009;
    EXPECT_EQ(ZoomStyles::matching(near), ZoomStyle::tight);
    near.scale = 2.202;
    EXPECT_EQ(ZoomStyles::matching(near), std::nullopt);
}

// The camera eases in before the click, so the frame at the click is already still: for every
// style and for both follow modes, a click zoom has reached its scale and its point at the click.
TEST(ZoomEngine, EveryStyleSettlesItsZoomByTheClick) {
    const double clickAt = 10;
    for (const ZoomStyle style : ZoomStyles::allCases) {
        for (const ZoomFollow follow : {ZoomFollow::calm, ZoomFollow::snappy}) {
            AutoZoomConfig config;
            ZoomStyles::apply(style, config);
            InputLog log;
            log.clicks = {click(clickAt)};
            log.clicks[0].x = 0.8;
            log.clicks[0].y = 0.3;
            log.cursor = {{0, 0.2, 0.7, 0}, {clickAt - 1.5, 0.8, 0.3, 0}};
            const auto zooms = ZoomEngine::plan(log, config, 30);
            ASSERT_EQ(zooms.size(), 1u);
            const auto track = MotionBaker::bakeCamera(zooms, log.cursor, std::nullopt, follow, 30, {});
            const std::string label = ZoomStyles::displayName(style).toStdString();
            // Still over the last two frames before the click, and the click in view.
            const CameraState before = *track.value(clickAt - 2.0 / 30);
            const CameraState at = *track.value(clickAt);
            EXPECT_NEAR(at.scale, zooms[0].scale, 0.01 * zooms[0].scale) << label;
            EXPECT_NEAR(at.scale, before.scale, 0.005 * zooms[0].scale) << label;
            EXPECT_LT(at.center.distance(before.center), 0.003) << label;
            const double half = 0.5 / at.scale;
            EXPECT_LE(std::abs(0.8 - at.center.x), half) << label;
            EXPECT_LE(std::abs(0.3 - at.center.y), half) << label;
        }
    }
}

namespace {

// Keys every 0.15 s from `start` for `count` keys, the caret moving right along a line at `y`.
std::vector<KeyEvent> typedLine(double start, int count, double x, double y, double step = 0.012) {
    std::vector<KeyEvent> keys;
    for (int k = 0; k < count; ++k) keys.push_back({start + 0.15 * k, true, std::nullopt, NPoint{x + step * k, y}});
    return keys;
}

} // namespace

// Each burst of typing is framed where its text goes in, in a zoom that holds while its keys
// come: a second line typed elsewhere moves the camera there (handed over without zooming out
// when it comes soon), a line typed at the same place keeps the one view, and a line wider than
// the view lowers the scale until it fits.
TEST(ZoomEngine, EachBurstOfTypingIsFramedWhereItsTextGoes) {
    struct Case {
        const char* label;
        std::vector<ClickEvent> clicks;
        std::vector<std::vector<KeyEvent>> bursts;
        std::size_t zooms;
    };
    ClickEvent titleField = textFieldClick(9.0);
    titleField.x = 0.3;
    titleField.y = 0.35;
    ClickEvent bodyField = textFieldClick(14.5, QStringLiteral("AXTextArea"), NRect{0.3, 0.55, 0.4, 0.2});
    bodyField.x = 0.4;
    bodyField.y = 0.6;
    const Case cases[] = {
        {"a terminal's second command 4 s later, lower down",
         {},
         {typedLine(8.6, 20, 0.05, 0.12), typedLine(15.5, 20, 0.05, 0.65)},
         2},
        {"the second line soon after, elsewhere: one zoom handing over",
         {},
         {typedLine(8.6, 20, 0.05, 0.12), typedLine(13.0, 12, 0.55, 0.65)},
         2},
        {"the next line at the same place", {}, {typedLine(8.6, 10, 0.1, 0.3), typedLine(11.5, 10, 0.1, 0.33)}, 1},
        {"a line wider than the view", {}, {typedLine(3, 40, 0.05, 0.5, 0.015)}, 1},
        {"a second field clicked and typed into",
         {titleField, bodyField},
         {typedLine(10.0, 20, 0.22, 0.35, 0.006), typedLine(15.0, 24, 0.32, 0.6, 0.006)},
         2},
    };
    for (const Case& c : cases) {
        InputLog log;
        log.clicks = c.clicks;
        for (const auto& burst : c.bursts) log.keys.insert(log.keys.end(), burst.begin(), burst.end());
        const auto zooms = ZoomEngine::plan(log, AutoZoomConfig{}, 40);
        EXPECT_EQ(zooms.size(), c.zooms) << c.label;
        for (const KeyEvent& key : log.keys) {
            const auto covering = std::find_if(zooms.begin(), zooms.end(), [&](const ZoomSegment& z) {
                return z.range.start <= key.t - MotionBaker::zoomSettleSeconds && key.t < z.range.end;
            });
            const auto holding = std::find_if(zooms.begin(), zooms.end(),
                                              [&](const ZoomSegment& z) { return z.range.contains(key.t); });
            ASSERT_NE(holding, zooms.end()) << c.label << ": no zoom at the key at " << key.t;
            if (covering == zooms.end() && holding->range.start > key.t - MotionBaker::zoomSettleSeconds) {
                // Handed over from the zoom before: the camera is zoomed in already.
                const auto before = std::find_if(zooms.begin(), zooms.end(), [&](const ZoomSegment& z) {
                    return z.range.end == holding->range.start;
                });
                EXPECT_NE(before, zooms.end()) << c.label << ": unsettled at " << key.t;
            }
            ASSERT_TRUE(holding->focus.fixedPoint) << c.label;
            EXPECT_TRUE(ZoomEngine::shows(*holding->focus.fixedPoint, holding->scale, *key.textFocus))
                << c.label << ": the text typed at " << key.t << " is out of view";
            for (const ClickEvent& click : log.clicks)
                if (holding->range.contains(click.t)) {
                    EXPECT_TRUE(ZoomEngine::shows(*holding->focus.fixedPoint, holding->scale, click.point()))
                        << c.label << ": the click at " << click.t;
                }
        }
        for (std::size_t k = 1; k < zooms.size(); ++k)
            EXPECT_LE(zooms[k - 1].range.end, zooms[k].range.start + 1e-9) << c.label << ": zooms overlap";
    }
}
