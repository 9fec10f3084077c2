#include "VistrelCore/engine/ClipFinder.h"
#include "VistrelCore/inputs/InputLog.h"
#include "VistrelCore/library/RecordingPreset.h"
#include "VistrelCore/project/Project.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace vistrel;

namespace {

using Words = std::vector<Transcript::Word>;

Transcript::Word word(const QString& text, double start, double end, bool deleted = false) {
    Transcript::Word w(text, start, end);
    w.deleted = deleted;
    return w;
}

Project projectOf(double duration, Words words = {}) {
    Project project;
    project.sourceDuration = duration;
    if (!words.empty()) project.transcript = Transcript{"en", std::move(words), ""};
    return project;
}

InputLog clicksAt(std::vector<double> times) {
    InputLog log;
    for (double t : times) log.clicks.push_back(ClickEvent{.t = t});
    return log;
}

ClipFinder::Options options(int count, double minLength, double maxLength) { return {count, minLength, maxLength}; }

std::vector<TimeRange> rangesOf(const std::vector<ClipSuggestion>& suggestions) {
    std::vector<TimeRange> ranges;
    for (const ClipSuggestion& s : suggestions) ranges.push_back(s.range);
    return ranges;
}

// "Done." at 0.0...0.6 and "Here's the thing" at 2.0...4.0.
const Words kHookExample{word("Done.", 0, 0.6), word("Here's", 2, 2.5), word("the", 2.6, 3), word("thing", 3.1, 4)};

} // namespace

TEST(ClipFinder, Sentences) {
    const struct {
        const char* name;
        Words words;
        std::vector<ClipFinder::Sentence> sentences;
    } cases[] = {
        {"punctuation", {word("Hi.", 0, 0.5), word("Why?", 0.6, 1), word("Now!", 1.1, 1.5), word("and", 1.6, 2)},
         {{{0, 0.5}, "Hi."}, {{0.6, 1}, "Why?"}, {{1.1, 1.5}, "Now!"}, {{1.6, 2}, "and"}}},
        {"pause of 1.5 s", {word("one", 0, 1), word("two", 2.5, 3)}, {{{0, 1}, "one"}, {{2.5, 3}, "two"}}},
        {"pause of 1.0 s", {word("one", 0, 1), word("two", 2, 3)}, {{{0, 3}, "one two"}}},
        {"none", {}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(ClipFinder::sentences(c.words), c.sentences) << c.name;
}

TEST(ClipFinder, SentenceCandidates) {
    const auto found = ClipFinder::sentences(kHookExample);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(ClipFinder::candidates(found, 0, 10, 1, 10),
              (std::vector<ClipFinder::Candidate>{{{0, 4.4}, "Done", "Done."}, {{1.7, 4.4}, "Here's the thing", "Here's the thing"}}));
    EXPECT_EQ(ClipFinder::candidates(found, 0, 10, 1, 3).front().range, TimeRange(0, 1.0))
        << "the next sentence does not fit in the maximum";
    EXPECT_EQ(ClipFinder::candidates(found, 0, 4.2, 3, 10).size(), 1u) << "too short once cut at the upper bound";

    const QString sixty(60, u'a');
    const QString eighty = QStringLiteral("  ") + QString(80, u'b') + QStringLiteral("?!. ");
    QString combining;
    for (int i = 0; i < 61; ++i) combining += QStringLiteral("e\u0301");
    const struct {
        QString text;
        QString title;
    } titles[] = {
        {sixty, sixty},
        {eighty, QString(57, u'b') + QStringLiteral("…")},
        {combining, combining.left(57 * 2) + QStringLiteral("…")},
        {QStringLiteral(". . ?"), QString()},
    };
    for (const auto& t : titles) {
        const auto made = ClipFinder::candidates({{{0, 5}, t.text}}, 0, 10, 1, 10);
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(made[0].title, t.title) << t.text.toStdString();
        EXPECT_EQ(made[0].firstSentence, t.text);
    }
}

TEST(ClipFinder, ActivityCandidates) {
    InputLog log = clicksAt({15, 95});
    log.clicks[0].element = UIElementInfo{.label = QStringLiteral("Save Button")};
    const auto windows = ClipFinder::activityCandidates(log, 0, 100, 20, 40);
    ASSERT_EQ(windows.size(), 9u);
    for (std::size_t i = 0; i < windows.size(); ++i) {
        const double start = 10.0 * static_cast<double>(i);
        EXPECT_EQ(windows[i].range, TimeRange(start, std::min(start + 40, 100.0))) << i;
        EXPECT_EQ(windows[i].title, i < 2 ? "How to save button" : "Highlights") << i;
        EXPECT_TRUE(windows[i].firstSentence.isEmpty());
    }

    const struct {
        const char* name;
        InputLog log;
        double lower;
        double upper;
        std::vector<ClipFinder::Candidate> candidates;
    } cases[] = {
        {"nothing happens", {}, 5, 100, {{{5, 45}, "Highlights", ""}}},
        {"nothing happens, short recording", {}, 5, 30, {{{5, 30}, "Highlights", ""}}},
        {"activity outside the stretch", clicksAt({1}), 5, 30, {{{5, 30}, "Highlights", ""}}},
        {"stretch shorter than the minimum", clicksAt({10}), 5, 24, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClipFinder::activityCandidates(c.log, c.lower, c.upper, 20, 40), c.candidates) << c.name;
}

TEST(ClipFinder, SuggestionFromTheHookExample) {
    const auto found = ClipFinder::suggestions(projectOf(10, kHookExample), {}, options(4, 1, 10));
    ASSERT_EQ(found.size(), 1u) << "the two candidates overlap";
    EXPECT_EQ(found[0].range, TimeRange(1.7, 4.4));
    EXPECT_EQ(found[0].title, "Here's the thing");
    EXPECT_EQ(found[0].reason, "strong opening line");
    // 3 words in 2.7 s, the hook, and a length 2.8 s from the middle of 1...10.
    EXPECT_NEAR(found[0].score, 0.4 * (3 / 2.7 / 2.6) + 0.12 + (1 - 2.8 / 10) * 0.08, 1e-9);
}

TEST(ClipFinder, ChoosingSuggestions) {
    // Windows of 0...100 s stepped by 10 s; only the last three hold the click, the rest tie.
    const InputLog click = clicksAt({99.5});
    const struct {
        const char* name;
        Project project;
        ClipFinder::Options options;
        std::vector<TimeRange> ranges;
    } cases[] = {
        {"best first, ties to the earlier, touching clips allowed", projectOf(100), options(4, 20, 40),
         {{0, 40}, {40, 80}, {80, 100}}},
        {"count limits the choice", projectOf(100), options(2, 20, 40), {{0, 40}, {80, 100}}},
        {"count 0", projectOf(100), options(0, 20, 40), {}},
        {"negative count", projectOf(100), options(-1, 20, 40), {}},
        {"trimmed stretch shorter than the minimum", projectOf(10, kHookExample), options(4, 20, 40), {}},
    };
    for (const auto& c : cases) EXPECT_EQ(rangesOf(ClipFinder::suggestions(c.project, click, c.options)), c.ranges) << c.name;
}

TEST(ClipFinder, UsesOnlyTheTrimmedStretch) {
    Project project = projectOf(100, {word("Before.", 1, 2), word("One.", 30, 31), word("Two.", 32, 33),
                                      word("Gone.", 34, 35, true), word("After.", 90, 91)});
    project.timeline.trimStart = 20;
    project.timeline.trimEnd = 50;
    const auto found = ClipFinder::suggestions(project, {}, options(4, 1, 10));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].range, TimeRange(29.7, 33.4));
    EXPECT_EQ(found[0].title, "One");
}

TEST(ClipFinder, ReasonsInWords) {
    Words dense;
    for (int i = 0; i < 40; ++i)
        dense.push_back(word(i % 10 == 9 ? QStringLiteral("end.") : QStringLiteral("w"), i * 0.3, i * 0.3 + 0.25));
    Project project = projectOf(30, dense);
    project.timeline.zooms.push_back(ZoomSegment());
    project.timeline.zooms.back().range = TimeRange(0, 12);
    InputLog busy = clicksAt({1, 3, 5, 7, 9, 11});
    const auto found = ClipFinder::suggestions(project, busy, options(1, 5, 15));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].reason, "dense narration, lots of on-screen action, close-up zooms");

    const auto quiet = ClipFinder::suggestions(projectOf(30, kHookExample), {}, options(4, 1, 3));
    ASSERT_FALSE(quiet.empty());
    EXPECT_EQ(quiet[0].reason, "steady walkthrough");
}

TEST(ClipFinder, BadLengthsGiveNoSuggestionsOrSaneScores) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const double minLength : {0.0, -5.0, nan}) {
        EXPECT_TRUE(ClipFinder::suggestions(projectOf(100), clicksAt({10}), options(4, minLength, 40)).empty());
        EXPECT_TRUE(ClipFinder::activityCandidates(clicksAt({10}), 0, 100, minLength, 40).empty());
    }
    for (const double maxLength : {0.0, -3.0, std::numeric_limits<double>::infinity()}) {
        const auto found = ClipFinder::suggestions(projectOf(10, kHookExample), {}, options(4, 0.5, maxLength));
        ASSERT_FALSE(found.empty()) << maxLength;
        for (const ClipSuggestion& s : found) EXPECT_TRUE(std::isfinite(s.score)) << maxLength;
    }
}

TEST(ClipFinder, ProjectForAClip) {
    Project source = projectOf(60, kHookExample);
    source.timeline.layouts.push_back(LayoutSegment());
    source.timeline.cuts.push_back(Cut(TimeRange(20, 21), Cut::Reason::manual));
    source.meta.title = QStringLiteral("Long walkthrough");
    source.meta.chapters.push_back(Chapter());
    source.cards = VideoCards();
    source.cards->title.enabled = true;
    source.cards->end.enabled = true;
    source.cards->title.duration = 5;
    source.storedVersions = std::vector<OutputVersion>{OutputVersion(), OutputVersion()};
    source.storedVersions->at(0).name = QStringLiteral("Wide");
    source.storedCurrentVersionID = source.storedVersions->at(0).id;

    ClipSuggestion suggestion;
    suggestion.range = TimeRange(10, 40);
    suggestion.title = QStringLiteral("How to export");

    const Project clip = suggestion.makeProject(source, nullptr);
    EXPECT_EQ(clip.look().aspect, AspectRatio::r9x16);
    EXPECT_FALSE(clip.storedVersions);
    EXPECT_FALSE(clip.storedCurrentVersionID);
    EXPECT_EQ(clip.timeline.trimStart, 10);
    EXPECT_EQ(clip.timeline.trimEnd, 40);
    EXPECT_TRUE(clip.timeline.layouts.empty());
    EXPECT_EQ(clip.timeline.cuts, source.timeline.cuts);
    EXPECT_TRUE(clip.captions.burnIn);
    EXPECT_EQ(clip.captions.style, CaptionSettings::Style::karaoke);
    EXPECT_EQ(clip.captions.maxWordsPerLine, 4);
    EXPECT_EQ(clip.meta.title, "How to export");
    EXPECT_TRUE(clip.meta.chapters.empty());
    ASSERT_TRUE(clip.cards);
    EXPECT_FALSE(clip.cards->hasAnyCard());
    EXPECT_EQ(clip.cards->title.duration, 5);

    EXPECT_FALSE(suggestion.makeProject(projectOf(60), nullptr).captions.burnIn) << "no transcript, nothing to burn in";

    const struct {
        AspectRatio presetAspect;
        AspectRatio clipAspect;
    } presets[] = {
        {AspectRatio::r16x9, AspectRatio::r9x16}, {AspectRatio::r1x1, AspectRatio::r9x16},
        {AspectRatio::r4x3, AspectRatio::r9x16},  {AspectRatio::source, AspectRatio::r9x16},
        {AspectRatio::r4x5, AspectRatio::r4x5},   {AspectRatio::r9x16, AspectRatio::r9x16},
    };
    for (const auto& p : presets) {
        RecordingPreset preset;
        preset.look.aspect = p.presetAspect;
        preset.captions.fontSize = 0.07;
        const Project withPreset = suggestion.makeProject(source, &preset);
        EXPECT_EQ(withPreset.look().aspect, p.clipAspect) << enumText(p.presetAspect).toStdString();
        EXPECT_EQ(withPreset.captions.fontSize, 0.07) << "the preset's captions, restyled for the clip";
        EXPECT_EQ(withPreset.captions.style, CaptionSettings::Style::karaoke);
    }
}
