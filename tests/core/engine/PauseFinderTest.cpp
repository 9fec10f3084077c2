#include "VistrelCore/engine/PauseFinder.h"
#include "VistrelCore/engine/TimeMap.h"
#include "VistrelCore/inputs/InputLog.h"
#include "VistrelCore/project/Project.h"
#include "VistrelCore/support/EnumCases.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vistrel;

namespace {

Transcript::Word word(const char* text, double start, double end, bool deleted = false, bool filler = false) {
    Transcript::Word w(QString::fromUtf8(text), start, end);
    w.deleted = deleted;
    w.isFiller = filler;
    return w;
}

Project projectOf(double duration, std::vector<Transcript::Word> words = {}, std::vector<TimeRange> cuts = {}) {
    Project project;
    project.sourceDuration = duration;
    if (!words.empty()) project.transcript = Transcript{"en", std::move(words), ""};
    for (const TimeRange& cut : cuts) project.timeline.cuts.push_back(Cut(cut, Cut::Reason::manual));
    return project;
}

InputLog logOf(std::vector<double> clicks, std::vector<double> keys = {}) {
    InputLog log;
    for (double t : clicks) log.clicks.push_back(ClickEvent{.t = t});
    for (double t : keys) log.keys.push_back(KeyEvent{.t = t, .isTyping = true});
    return log;
}

void expectRanges(const std::vector<TimeRange>& actual, const std::vector<TimeRange>& expected, const std::string& name) {
    ASSERT_EQ(actual.size(), expected.size()) << name;
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].start, expected[i].start, 1e-9) << name << " range " << i;
        EXPECT_NEAR(actual[i].end, expected[i].end, 1e-9) << name << " range " << i;
    }
}

} // namespace

TEST(PauseFinder, Presets) {
    EXPECT_EQ(enumCases<PausePreset>(), (std::array{PausePreset::gentle, PausePreset::normal, PausePreset::tight}));
    EXPECT_EQ(title(PausePreset::gentle), "Gentle");
    EXPECT_EQ(enumText(PausePreset::tight), "tight");
    EXPECT_EQ(enumFromText<PausePreset>(u"Normal"), std::nullopt);
    EXPECT_EQ(minimumPause(PausePreset::normal), 0.5);
    EXPECT_EQ(margin(PausePreset::gentle), 0.25);
}

TEST(PauseFinder, CuttingOneGap) {
    const struct {
        const char* name;
        QuietGap gap;
        double minimumPause;
        double margin;
        std::optional<TimeRange> cut;
    } cases[] = {
        {"exactly the minimum pause", {{1, 1.5}, false}, 0.5, 0.15, TimeRange(1.15, 1.35)},
        {"a hair shorter", {{1, 1.4999}, false}, 0.5, 0.15, std::nullopt},
        {"0.4 s under tight", {{1, 1.4}, false}, minimumPause(PausePreset::tight), margin(PausePreset::tight),
         TimeRange(1.1, 1.3)},
        {"0.4 s under gentle", {{1, 1.4}, false}, minimumPause(PausePreset::gentle), margin(PausePreset::gentle),
         std::nullopt},
        {"to the end", {{1, 1.8}, true}, 0.8, 0.25, TimeRange(1.25, 1.8)},
        {"cut too short", {{1, 1.5}, false}, 0.5, 0.21, std::nullopt},
        {"margins wider than the gap", {{1, 1.5}, false}, 0.5, 0.4, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto cut = c.gap.cut(c.minimumPause, c.margin);
        ASSERT_EQ(cut.has_value(), c.cut.has_value()) << c.name;
        if (cut) expectRanges({*cut}, {*c.cut}, c.name);
    }
}

TEST(PauseFinder, WordGaps) {
    using Gaps = std::vector<QuietGap>;
    EXPECT_EQ(PauseFinder::wordGaps(Transcript{}, 10), Gaps{}) << "no words, not even one gap";
    EXPECT_EQ(PauseFinder::wordGaps(Transcript{"en", {word("a", 1, 2)}, ""}, 10),
              (Gaps{{{0, 1}, false}, {{2, 10}, true}}));
    // Deleted and filler words still count as speech; an overlapped word never moves the cursor back.
    const Transcript overlapping{"en",
                                 {word("c", 5, 6), word("a", 0, 3, true), word("b", 1, 2, false, true), word("d", 6, 10)},
                                 ""};
    EXPECT_EQ(PauseFinder::wordGaps(overlapping, 10), (Gaps{{{3, 5}, false}}));
}

TEST(PauseFinder, QuietGapsFromLevels) {
    using Gaps = std::vector<QuietGap>;
    const float q = 0.01f;
    const float loud = 0.5f;
    const AudioLevels levels{{loud, loud, loud, q, q, q, loud, std::nanf(""), q, q}, 10};
    EXPECT_EQ(PauseFinder::quietGaps(levels, PauseFinder::quietThreshold), (Gaps{{{3, 6}, false}, {{8, 10}, true}}));
    EXPECT_EQ(PauseFinder::quietGaps(AudioLevels{{0.06f, q}, 1}, PauseFinder::quietThreshold), (Gaps{{{0.5, 1}, true}}))
        << "a peak at the threshold is loud";
    EXPECT_EQ(PauseFinder::quietGaps(AudioLevels{{}, 10}, PauseFinder::quietThreshold), Gaps{});
    EXPECT_EQ(PauseFinder::quietGaps(AudioLevels{{q}, 0}, PauseFinder::quietThreshold), Gaps{});
    EXPECT_EQ(PauseFinder::quietGaps(AudioLevels{{q}, INFINITY}, PauseFinder::quietThreshold), Gaps{});

    expectRanges(PauseFinder::quietCuts(levels, PauseFinder::quietThreshold, 0.5, 0.15), {{3.15, 5.85}, {8.15, 10}},
                 "quiet cuts");
}

namespace {
InputLog scrolling(std::initializer_list<double> times) {
    InputLog log;
    for (const double t : times) log.scrolls.push_back(ScrollEvent{t, 0.5, 0.5, 0, 1});
    return log;
}
InputLog moving(std::initializer_list<double> times) {
    InputLog log;
    for (const double t : times) log.pictureChanges.push_back(PictureChange{t});
    return log;
}
} // namespace

TEST(PauseFinder, ActivityWindows) {
    const struct {
        const char* name;
        InputLog log;
        std::vector<TimeRange> windows;
    } cases[] = {
        {"typing runs", logOf({}, {3.0, 1.0, 1.9}), {{0.8, 2.4}, {2.8, 3.5}}},
        {"keys exactly 1 s apart", logOf({}, {1.0, 2.0}), {{0.8, 1.5}, {1.8, 2.5}}},
        {"click", logOf({5.0}), {{4.7, 5.6}}},
        {"click merged with a touching key run", logOf({5.0}, {5.8}), {{4.7, 6.3}}},
        {"nothing", logOf({}), {}},
        {"a scroll is spared whole, its steps in any order", scrolling({4.0, 2.0, 2.9, 3.5}), {{1.8, 4.6}}},
        {"scrolls a second apart are two", scrolling({2.0, 3.0}), {{1.8, 2.6}, {2.8, 3.6}}},
        // From the look before the first change (0.25 s) and a little more.
        {"a picture that moves is spared whole", moving({3.0, 3.25, 3.5, 4.25}), {{2.65, 4.55}}},
        {"picture changes a second apart are two", moving({3.0, 4.0}), {{2.65, 3.3}, {3.65, 4.3}}},
    };
    for (const auto& c : cases) expectRanges(PauseActivity::windows(c.log).windows(), c.windows, c.name);

    const PauseActivity cleaned({{4, 5}, {1, 1}, {0, 2}, {2, 3}, {1, 1.5}, {6, 7}});
    EXPECT_EQ(cleaned.windows(), (std::vector<TimeRange>{{0, 3}, {4, 5}, {6, 7}}));
    EXPECT_TRUE(PauseActivity({{1, 1}}).isEmpty());
    EXPECT_EQ(cleaned.freeRanges(2, 6.5), (std::vector<TimeRange>{{3, 4}, {5, 6}}));
    EXPECT_EQ(cleaned.freeRanges(3, 4), (std::vector<TimeRange>{{3, 4}})) << "windows only touching the stretch";
    EXPECT_EQ(cleaned.freeRanges(8, 9), (std::vector<TimeRange>{{8, 9}}));
    EXPECT_EQ(cleaned.freeRanges(0.5, 2.5), std::vector<TimeRange>{});
}

TEST(PauseFinder, CutsAroundActivity) {
    const PauseActivity click = PauseActivity::windows(logOf({5.0}));
    const PauseActivity none;
    const struct {
        const char* name;
        QuietGap gap;
        const PauseActivity* activity;
        std::vector<TimeRange> cuts;
        std::vector<TimeRange> skipped;
    } cases[] = {
        {"click inside the gap", {{3, 8}, false}, &click, {{3.15, 4.55}, {5.75, 7.85}}, {{4.7, 5.6}}},
        {"free part running to the end", {{3, 8}, true}, &click, {{3.15, 4.55}, {5.75, 8}}, {{4.7, 5.6}}},
        {"click in the margin only", {{5.5, 8}, false}, &click, {{5.75, 7.85}}, {}},
        {"click leaving short free parts", {{4.5, 5.9}, false}, &click, {}, {{4.7, 5.6}}},
        {"gap too short to count as skipped", {{4.6, 5.0}, false}, &click, {}, {}},
        {"gap away from the click", {{6, 8}, false}, &click, {{6.15, 7.85}}, {}},
        {"no windows", {{3, 8}, false}, &none, {{3.15, 7.85}}, {}},
        {"no activity", {{3, 8}, false}, nullptr, {{3.15, 7.85}}, {}},
    };
    for (const auto& c : cases) {
        const PauseFinder::Cuts result = PauseFinder::cuts({c.gap}, 0.5, 0.15, c.activity);
        expectRanges(result.cuts, c.cuts, std::string(c.name) + " cuts");
        expectRanges(result.skipped, c.skipped, std::string(c.name) + " skipped");
    }
}

TEST(PauseFinder, KeptSourceRanges) {
    Timeline timeline;
    timeline.cuts.push_back(Cut(TimeRange(4, 6), Cut::Reason::manual));
    timeline.speeds.push_back(SpeedRange(TimeRange(1, 2), 2));
    const TimeMap map(timeline, {{TimeMap::Hold::Kind::chapter(QUuid::createUuid()), 8, 2}}, 10);
    EXPECT_EQ(PauseFinder::keptSourceRanges(map), (std::vector<TimeRange>{{0, 4}, {6, 10}}))
        << "speeds and card pauses do not split kept material";
    EXPECT_TRUE(PauseFinder::keptSourceRanges(TimeMap()).empty());
}

TEST(PauseFinder, Find) {
    const AudioLevels quiet{std::vector<float>(12, 0.0f), 12};
    const PauseActivity click = PauseActivity::windows(logOf({5.0}));
    const struct {
        const char* name;
        Project project;
        const AudioLevels* levels;
        PausePreset preset;
        const PauseActivity* activity;
        std::vector<TimeRange> ranges;
        int skipped;
    } cases[] = {
        {"nothing to look at", projectOf(10), nullptr, PausePreset::normal, nullptr, {}, 0},
        {"one word", projectOf(10, {word("a", 1, 2)}), &quiet, PausePreset::normal, nullptr, {{0.15, 0.85}, {2.15, 10}}, 0},
        {"levels clamped to the recording", projectOf(10), &quiet, PausePreset::normal, nullptr, {{0.15, 10}}, 0},
        {"click in a pause", projectOf(10, {word("a", 0, 3), word("b", 8, 10)}), nullptr, PausePreset::normal, &click,
         {{3.15, 4.55}, {5.75, 7.85}}, 1},
        {"skipped stretch already cut", projectOf(10, {word("a", 0, 3), word("b", 8, 10)}, {{4.5, 6}}), nullptr,
         PausePreset::normal, &click, {{3.15, 4.5}, {6, 7.85}}, 0},
        {"pause already cut", projectOf(10, {word("a", 0, 3), word("b", 5, 10)}, {{2.5, 5.5}}), nullptr,
         PausePreset::normal, nullptr, {}, 0},
        {"pause half cut", projectOf(10, {word("a", 0, 3), word("b", 5, 10)}, {{4, 5.5}}), nullptr, PausePreset::normal,
         nullptr, {{3.15, 4}}, 0},
        {"pause spanning a cut", projectOf(10, {word("a", 0, 3), word("b", 7, 10)}, {{4, 5}}), nullptr,
         PausePreset::tight, nullptr, {{3.1, 4}, {5, 6.9}}, 0},
    };
    for (const auto& c : cases) {
        const PauseSearch search = PauseFinder::find(c.project, c.levels, c.preset, c.activity);
        expectRanges(search.ranges, c.ranges, c.name);
        EXPECT_EQ(search.skippedForActivity, c.skipped) << c.name;
    }
    const PauseSearch two{{{1, 2}, {3, 3.5}}, 0};
    EXPECT_DOUBLE_EQ(two.totalDuration(), 1.5);
}

TEST(PauseFinder, AppendSilenceCuts) {
    Timeline timeline;
    timeline.cuts.push_back(Cut(TimeRange(0, 1), Cut::Reason::manual));
    PauseFinder::appendSilenceCuts({{5, 6}, {2, 3}, {5.5, 7}}, timeline);
    ASSERT_EQ(timeline.cuts.size(), 4u);
    EXPECT_EQ(timeline.cuts[1].range, TimeRange(5, 6));
    EXPECT_EQ(timeline.cuts[3].range, TimeRange(5.5, 7)) << "kept in order, overlaps left alone";
    EXPECT_EQ(timeline.cuts[2].reason, Cut::Reason::silence);
    EXPECT_NE(timeline.cuts[1].id, timeline.cuts[2].id);
}

TEST(PauseFinder, SlowEdges) {
    // 20 s recording with 1...3 cut: output is 18 s, source = output + 2 after the cut.
    const struct {
        const char* name;
        Project project;
        InputLog log;
        std::optional<SlowEdges> edges;
    } cases[] = {
        {"nothing happens", projectOf(20, {}, {{1, 3}}), logOf({}), std::nullopt},
        {"busy from start to end", projectOf(20, {}, {{1, 3}}), logOf({3.5}, {19.2}), std::nullopt},
        {"slow start", projectOf(20, {}, {{1, 3}}), logOf({8, 19.2}), SlowEdges{5.5, 0, 7.5, std::nullopt}},
        {"slow end", projectOf(20, {}, {{1, 3}}), logOf({0.5}, {12}), SlowEdges{0, 7, std::nullopt, 13}},
        {"events inside a cut are ignored", projectOf(20, {}, {{1, 3}}), logOf({2, 19.2}, {0.5}), std::nullopt},
        {"spoken words count, deleted and filler words do not",
         projectOf(20, {word("a", 9, 10), word("b", 0, 1, true), word("um", 18, 19.5, false, true)}, {{1, 3}}),
         logOf({}), SlowEdges{6.5, 9, 8.5, 11}},
    };
    for (const auto& c : cases) {
        const auto edges = PauseFinder::slowEdges(c.project, c.log);
        ASSERT_EQ(edges.has_value(), c.edges.has_value()) << c.name;
        if (!edges) continue;
        EXPECT_NEAR(edges->start, c.edges->start, 1e-9) << c.name;
        EXPECT_NEAR(edges->end, c.edges->end, 1e-9) << c.name;
        EXPECT_EQ(edges->trimStart.has_value(), c.edges->trimStart.has_value()) << c.name;
        EXPECT_NEAR(edges->trimStart.value_or(0), c.edges->trimStart.value_or(0), 1e-9) << c.name;
        EXPECT_EQ(edges->trimEnd.has_value(), c.edges->trimEnd.has_value()) << c.name;
        EXPECT_NEAR(edges->trimEnd.value_or(0), c.edges->trimEnd.value_or(0), 1e-9) << c.name;
    }

    Timeline timeline;
    timeline.trimStart = 1;
    timeline.trimEnd = 9;
    SlowEdges{0, 2, std::nullopt, 7}.apply(timeline);
    EXPECT_EQ(timeline.trimStart, 1);
    EXPECT_EQ(timeline.trimEnd, 7);
    SlowEdges{2, 0, 3, std::nullopt}.apply(timeline);
    EXPECT_EQ(timeline.trimStart, 3);
    EXPECT_EQ(timeline.trimEnd, 7);
}
