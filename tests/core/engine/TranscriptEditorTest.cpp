#include "VistrelCore/engine/TranscriptEditor.h"

#include <gtest/gtest.h>

using namespace vistrel;

namespace {

Transcript::Word word(const char* text, double start, double end, bool deleted = false, bool filler = false) {
    Transcript::Word w(QString::fromUtf8(text), start, end);
    w.deleted = deleted;
    w.isFiller = filler;
    return w;
}

Transcript transcriptOf(std::vector<Transcript::Word> words) { return Transcript{"en-US", std::move(words), ""}; }

} // namespace

TEST(TranscriptEditor, FillerTextRecognition) {
    const struct {
        const char* text;
        bool filler;
    } cases[] = {
        {"Um,", true},   {"UH", true},       {"hmm.", true},      {"\"mm\"", true},    {"\t(erm)…", true},
        {"umbrella", false}, {"u-m", false}, {"ah-ha", false},    {"", false},         {"um\n", false},
        {"ÄH", false},   {"uhm\u00A0", true}, {"„Ah!“", true},
    };
    for (const auto& c : cases) EXPECT_EQ(TranscriptEditor::isFillerText(QString::fromUtf8(c.text)), c.filler) << c.text;
    EXPECT_EQ(TranscriptEditor::fillerWords().size(), 10);
}

TEST(TranscriptEditor, MarkFillersCountsEveryMatchAndNeverClears) {
    Transcript transcript = transcriptOf({word("So", 0, 0.2), word("um,", 0.3, 0.4, true), word("Uh", 0.5, 0.6, false, true),
                                          word("right", 0.7, 0.9, false, true)});
    EXPECT_EQ(TranscriptEditor::markFillers(transcript), 2);
    EXPECT_FALSE(transcript.words[0].isFiller);
    EXPECT_TRUE(transcript.words[1].isFiller);
    EXPECT_TRUE(transcript.words[2].isFiller);
    EXPECT_TRUE(transcript.words[3].isFiller) << "a flag that no longer matches is kept";
    EXPECT_EQ(TranscriptEditor::markFillers(transcript), 2);
    Transcript empty;
    EXPECT_EQ(TranscriptEditor::markFillers(empty), 0);
}

TEST(TranscriptEditor, WordCutSpans) {
    using Words = std::vector<Transcript::Word>;
    const struct {
        const char* name;
        Words words;
        std::vector<TimeRange> cuts;
        std::vector<bool> fillersOnly;
    } cases[] = {
        {"single deleted word", {word("a", 1, 1.5, true)}, {{1.04, 1.46}}, {false}},
        {"single filler", {word("um", 1, 1.5, true, true)}, {{1.04, 1.46}}, {true}},
        {"between neighbours", {word("a", 0, 1), word("b", 1.2, 1.5, true), word("c", 1.6, 2)}, {{1.12, 1.56}}, {false}},
        {"squeezed", {word("a", 0.5, 1.0), word("b", 1.02, 1.06, true), word("c", 1.08, 1.5)}, {}, {}},
        {"two runs",
         {word("a", 0, 0.5, true), word("b", 1, 1.5), word("c", 2, 2.5, true, true), word("d", 3, 3.5, true), word("e", 4, 5)},
         {{0.04, 0.58}, {1.92, 3.58}},
         {false, false}},
        {"unsorted list", {word("c", 1.6, 2), word("b", 1.2, 1.5, true), word("a", 0, 1)}, {{1.12, 1.56}}, {false}},
        {"nothing deleted", {word("a", 0, 1), word("b", 1, 2)}, {}, {}},
    };
    for (const auto& c : cases) {
        const auto spans = TranscriptEditor::wordCutSpans(c.words);
        ASSERT_EQ(spans.size(), c.cuts.size()) << c.name;
        for (std::size_t i = 0; i < spans.size(); ++i) {
            EXPECT_NEAR(spans[i].range.start, c.cuts[i].start, 1e-9) << c.name;
            EXPECT_NEAR(spans[i].range.end, c.cuts[i].end, 1e-9) << c.name;
            EXPECT_EQ(spans[i].fillersOnly, c.fillersOnly[i]) << c.name;
        }
    }
}

TEST(TranscriptEditor, WordCutSpansSurviveNonNumbers) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const auto spans = TranscriptEditor::wordCutSpans(
        {word("x", nan, nan, true), word("a", 0, 1), word("b", 1.2, 1.5, true), word("c", 1.6, 2), word("y", nan, 3)});
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_NEAR(spans[0].range.start, 1.12, 1e-9);
}

TEST(TranscriptEditor, CarryDeletionsByMidpoint) {
    const Transcript old = transcriptOf({word("a", 0, 1), word("b", 1, 2, true), word("c", 5, 9, true), word("d", 6, 7)});
    Transcript fresh = transcriptOf({
        word("inside", 1.2, 1.8),      // midpoint 1.5
        word("edge", 1.98, 2.06),      // midpoint 2.02: inside the widened range
        word("beyond", 2.0, 2.1),      // midpoint 2.05
        word("kept", 3, 4, true),      // already deleted stays deleted
        word("nested", 6.2, 6.8),      // inside the long deleted word
        word("before", 0.9, 0.94),     // midpoint 0.92
    });
    TranscriptEditor::carryDeletions(old, fresh);
    std::vector<bool> deleted;
    for (const auto& w : fresh.words) deleted.push_back(w.deleted);
    EXPECT_EQ(deleted, (std::vector<bool>{true, true, false, true, true, false}));

    Transcript untouched = transcriptOf({word("a", 1.2, 1.8)});
    TranscriptEditor::carryDeletions(Transcript{}, untouched);
    EXPECT_FALSE(untouched.words[0].deleted);
}

TEST(TranscriptEditor, CarryDeletionsUsesRunningMaximumOfEnds) {
    // A long deleted word followed by a short one that starts later: a midpoint after the short
    // one but still inside the long one must be found through the running maximum.
    const Transcript old = transcriptOf({word("long", 0, 10, true), word("short", 2, 3, true)});
    Transcript fresh = transcriptOf({word("late", 8, 9)});
    TranscriptEditor::carryDeletions(old, fresh);
    EXPECT_TRUE(fresh.words[0].deleted);
}

namespace {

struct CutShape {
    TimeRange range;
    Cut::Reason reason;
};

void expectCuts(const Timeline& timeline, const std::vector<CutShape>& expected, const char* context) {
    ASSERT_EQ(timeline.cuts.size(), expected.size()) << context;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(timeline.cuts[i].range.start, expected[i].range.start, 1e-9) << context << " cut " << i;
        EXPECT_NEAR(timeline.cuts[i].range.end, expected[i].range.end, 1e-9) << context << " cut " << i;
        EXPECT_EQ(timeline.cuts[i].reason, expected[i].reason) << context << " cut " << i;
    }
}

} // namespace

TEST(TranscriptEditor, ApplyWordCutsReplacesOnlyWordCuts) {
    Timeline timeline;
    timeline.cuts = {Cut({5, 6}, Cut::Reason::transcript), Cut({7, 8}, Cut::Reason::manual),
                     Cut({9, 10}, Cut::Reason::filler), Cut({11, 12}, Cut::Reason::silence)};
    const Transcript transcript = transcriptOf({word("um", 1, 1.5, true, true), word("b", 2, 2.5), word("c", 3, 3.5, true)});

    TranscriptEditor::applyWordCuts(transcript, timeline);
    const std::vector<CutShape> expected{{{7, 8}, Cut::Reason::manual},
                                         {{11, 12}, Cut::Reason::silence},
                                         {{1.04, 1.58}, Cut::Reason::filler},
                                         {{2.92, 3.46}, Cut::Reason::transcript}};
    expectCuts(timeline, expected, "first call");
    const QUuid firstId = timeline.cuts[2].id;

    TranscriptEditor::applyWordCuts(transcript, timeline);
    expectCuts(timeline, expected, "second call");
    EXPECT_NE(timeline.cuts[2].id, firstId);
}

TEST(TranscriptEditor, ApplySilenceCutsReplacesOnlySilenceCuts) {
    Timeline timeline;
    timeline.cuts = {Cut({1, 2}, Cut::Reason::silence), Cut({3, 4}, Cut::Reason::transcript)};
    TranscriptEditor::applySilenceCuts({{8, 9}, {5, 6}}, timeline);
    expectCuts(timeline,
               {{{3, 4}, Cut::Reason::transcript}, {{8, 9}, Cut::Reason::silence}, {{5, 6}, Cut::Reason::silence}},
               "silence");
}

TEST(TranscriptEditor, CarryEditsKeepsUncoveredRemnantsAsManualCuts) {
    const struct {
        const char* name;
        double deletedStart, deletedEnd; // one deleted word of the new transcript
        std::vector<CutShape> expected;
    } cases[] = {
        {"remnant of 0.04 s dropped", 1.96, 3.0, {{{2.0, 2.96}, Cut::Reason::transcript}}},
        {"half kept as manual", 1.96, 2.54, {{{2.0, 2.5}, Cut::Reason::transcript}, {{2.5, 3.0}, Cut::Reason::manual}}},
    };
    for (const auto& c : cases) {
        Timeline timeline;
        timeline.cuts = {Cut({2.0, 3.0}, Cut::Reason::transcript)};
        Transcript fresh = transcriptOf({word("x", c.deletedStart, c.deletedEnd, true)});
        TranscriptEditor::carryEdits(std::nullopt, fresh, timeline);
        expectCuts(timeline, c.expected, c.name);
    }

    Timeline untouched;
    Transcript fresh = transcriptOf({word("a", 0, 1), word("b", 1.2, 1.5, true), word("c", 1.6, 2)});
    TranscriptEditor::carryEdits(std::nullopt, fresh, untouched);
    expectCuts(untouched, {{{1.12, 1.56}, Cut::Reason::transcript}}, "no old transcript");
}

TEST(TranscriptEditor, CarryEditsMovesDeletionsToNewWords) {
    const Transcript old = transcriptOf({word("a", 0, 1), word("b", 1, 2, true), word("c", 2, 3)});
    Timeline timeline;
    timeline.cuts = {Cut({10, 11}, Cut::Reason::manual), Cut({12, 13}, Cut::Reason::silence)};
    TranscriptEditor::applyWordCuts(old, timeline);

    Transcript fresh = transcriptOf({word("a", 0, 0.9), word("b", 1.05, 1.95), word("c", 2.1, 3)});
    TranscriptEditor::carryEdits(old, fresh, timeline);
    EXPECT_TRUE(fresh.words[1].deleted);
    EXPECT_FALSE(fresh.words[0].deleted);
    EXPECT_FALSE(fresh.words[2].deleted);
    expectCuts(timeline,
               {{{10, 11}, Cut::Reason::manual}, {{12, 13}, Cut::Reason::silence}, {{0.97, 2.03}, Cut::Reason::transcript}},
               "carried");
}
