#include "VistrelCore/project/ProjectJoiner.h"

#include <gtest/gtest.h>

#include <climits>

using namespace vistrel;

namespace {

using Placement = ProjectJoiner::Placement;

Project recording(double seconds, double trimStart = 0, std::optional<double> trimEnd = std::nullopt,
                  std::int64_t pixelWidth = 1920, std::int64_t pixelHeight = 1080) {
    Project project(QStringLiteral("Take"));
    project.sourceDuration = seconds;
    project.timeline.trimStart = trimStart;
    project.timeline.trimEnd = trimEnd;
    project.capture.pixelWidth = pixelWidth;
    project.capture.pixelHeight = pixelHeight;
    return project;
}

QString prefixed(const QString& name) {
    return QStringLiteral("j1-") + name;
}

ProjectJoiner::Result join(const Project& base, const Project& other, Placement placement = Placement::after,
                           const InputLog& baseLog = {}, const InputLog& otherLog = {},
                           const ProjectJoiner::RenameCursorImage& rename = prefixed) {
    return ProjectJoiner::join(base, baseLog, other, otherLog, placement, JoinPoint::Transition::fade,
                               rename);
}

std::vector<TimeRange> cutRanges(const Timeline& timeline) {
    std::vector<TimeRange> ranges;
    for (const Cut& cut : timeline.cuts)
        ranges.push_back(cut.range);
    return ranges;
}

template <typename Event> std::vector<double> times(const std::vector<Event>& events) {
    std::vector<double> out;
    for (const Event& event : events)
        out.push_back(event.t);
    return out;
}

CursorSample sample(double t, double x = 0.5, double y = 0.5, int shape = 0) {
    return {t, x, y, shape};
}

} // namespace

TEST(ProjectJoiner, LayoutPlacesTheKeptSpans) {
    const struct {
        const char* name;
        Project base;
        Project other;
        Placement placement;
        ProjectJoiner::Layout expected;
    } cases[] = {
        {"after", recording(10, 2, 8), recording(6), Placement::after, {0, {0, 6}, 10, 10, 16, NRect::unit}},
        {"before, other trimmed",
         recording(10),
         recording(6, 1, 4),
         Placement::before,
         {3, {1, 4}, -1, 3, 13, NRect::unit}},
        {"trim end past the recording",
         recording(10),
         recording(6, 0, 9),
         Placement::after,
         {0, {0, 6}, 10, 10, 16, NRect::unit}},
        {"trim start past the end",
         recording(10),
         recording(6, 8),
         Placement::after,
         {0, {6, 6}, 4, 10, 10, NRect::unit}},
        {"negative trim start",
         recording(10),
         recording(6, -2, 5),
         Placement::before,
         {5, {0, 5}, 0, 5, 15, NRect::unit}},
        {"empty base", recording(0), recording(6), Placement::before, {6, {0, 6}, 0, 6, 6, NRect::unit}},
        {"negative base", recording(-3), recording(6), Placement::after, {0, {0, 6}, 0, 0, 6, NRect::unit}},
        {"portrait other",
         recording(10),
         recording(6, 0, std::nullopt, 1080, 1920),
         Placement::after,
         {0, {0, 6}, 10, 10, 16, {0.341796875, 0, 0.31640625, 1}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProjectJoiner::layout(c.base, c.other, c.placement), c.expected) << c.name;
}

TEST(ProjectJoiner, FitRectCentresTheOtherFrameInsideTheBase) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double w1, h1, w0, h0;
        NRect expected;
    } cases[] = {
        {1080, 1920, 1920, 1080, {0.341796875, 0, 0.31640625, 1}},
        {1440, 1080, 1920, 1080, {0.125, 0, 0.75, 1}},
        {1920, 540, 1920, 1080, {0, 0.25, 1, 0.5}},
        {3840, 2160, 1920, 1080, NRect::unit},
        {0, 1080, 1920, 1080, NRect::unit},
        {1920, 1080, 1920, -1, NRect::unit},
        {nan, 1080, 1920, 1080, NRect::unit},
        {1920, 1080, inf, 1080, NRect::unit},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProjectJoiner::fitRect(c.w1, c.h1, c.w0, c.h0), c.expected)
            << c.w1 << "x" << c.h1 << " in " << c.w0 << "x" << c.h0;
}

TEST(ProjectJoiner, JoinAfterCarriesBothTimelines) {
    Project base = recording(10, 2, 8);
    base.name = QStringLiteral("Base");
    base.timeline.zooms.emplace_back(TimeRange(3, 4), 2, ZoomSegment::Focus::followCursor(),
                                     ZoomSegment::Source::manual);
    base.timeline.splits = {5};
    Project other = recording(6);
    other.timeline.cuts.emplace_back(TimeRange(1, 2), Cut::Reason::silence);
    other.timeline.zooms.emplace_back(TimeRange(0.5, 1), 2, ZoomSegment::Focus::followCursor(),
                                      ZoomSegment::Source::autoClick);
    other.timeline.splits = {3};
    other.timeline.joins = {JoinPoint(2, JoinPoint::Transition::cut)};
    const QDateTime before = QDateTime::currentDateTimeUtc();

    const Project joined = join(base, other).project;
    EXPECT_EQ(joined.sourceDuration, 16);
    EXPECT_EQ(joined.id, base.id);
    EXPECT_EQ(joined.name, QStringLiteral("Base"));
    EXPECT_GE(joined.modifiedAt, before);
    EXPECT_EQ(joined.timeline.trimStart, 0);
    EXPECT_FALSE(joined.timeline.trimEnd);

    // The base trim became manual cuts, sorted among the other's shifted cut.
    EXPECT_EQ(cutRanges(joined.timeline), (std::vector<TimeRange>{{0, 2}, {8, 10}, {11, 12}}));
    EXPECT_EQ(joined.timeline.cuts[0].reason, Cut::Reason::manual);
    EXPECT_EQ(joined.timeline.cuts[1].reason, Cut::Reason::manual);
    EXPECT_EQ(joined.timeline.cuts[2].id, other.timeline.cuts[0].id);
    EXPECT_NE(joined.timeline.cuts[0].id, joined.timeline.cuts[1].id);

    ASSERT_EQ(joined.timeline.zooms.size(), 2u);
    EXPECT_EQ(joined.timeline.zooms[0].range, TimeRange(3, 4));
    EXPECT_EQ(joined.timeline.zooms[1].range, TimeRange(10.5, 11));
    EXPECT_EQ(joined.timeline.splits, (std::vector<double>{5, 10, 13}));
    ASSERT_EQ(joined.timeline.joins.size(), 2u);
    EXPECT_EQ(joined.timeline.joins[0].time, 10);
    EXPECT_EQ(joined.timeline.joins[0].transition, JoinPoint::Transition::fade);
    EXPECT_EQ(joined.timeline.joins[1].time, 12);
}

TEST(ProjectJoiner, JoinBeforeClipsTheOtherAndMovesTheBase) {
    Project base = recording(10);
    base.timeline.cuts.emplace_back(TimeRange(5, 6), Cut::Reason::manual);
    base.timeline.annotations.emplace_back(Annotation::Kind::box, TimeRange(0, 10), NRect::unit, QString(),
                                           RGBAColor::coral());
    Project other = recording(6, 1, 4);
    other.timeline.cuts.emplace_back(TimeRange(0, 2), Cut::Reason::filler);
    other.timeline.cuts.emplace_back(TimeRange(4.5, 5), Cut::Reason::filler); // outside the kept span

    const Project joined = join(base, other, Placement::before).project;
    EXPECT_EQ(joined.sourceDuration, 13);
    EXPECT_EQ(cutRanges(joined.timeline), (std::vector<TimeRange>{{0, 1}, {8, 9}}));
    EXPECT_EQ(joined.timeline.annotations[0].range, TimeRange(3, 13));
    EXPECT_EQ(joined.timeline.splits, std::vector<double>{3});
    EXPECT_EQ(joined.timeline.joins[0].time, 3);
}

TEST(ProjectJoiner, BaseTrimBecomesCutsOnlyBeyondHalfAMillisecond) {
    const struct {
        double trimStart;
        std::optional<double> trimEnd;
        std::vector<TimeRange> cuts;
    } cases[] = {
        {0.0005, 9.9996, {}},
        {0.0006, 9.9994, {{0, 0.0006}, {9.9994, 10}}},
        {0, std::nullopt, {}},
        {0, 12, {}},
    };
    for (const auto& c : cases) {
        const Project joined = join(recording(10, c.trimStart, c.trimEnd), recording(6)).project;
        EXPECT_EQ(cutRanges(joined.timeline), c.cuts) << c.trimStart;
    }
    // Placed after the other recording, the trim cuts move with the base.
    const Project before = join(recording(10, 1, 9), recording(6), Placement::before).project;
    EXPECT_EQ(cutRanges(before.timeline), (std::vector<TimeRange>{{6, 7}, {15, 16}}));
}

TEST(ProjectJoiner, OtherPositionsArePlacedIntoTheFit) {
    Project other = recording(6, 0, std::nullopt, 1080, 1920);
    other.timeline.zooms.emplace_back(TimeRange(1, 2), 2, ZoomSegment::Focus::fixed({0, 1}),
                                      ZoomSegment::Source::manual);
    GuideStep step(1, NPoint{1, 0}, NRect::unit, QStringLiteral("Open"), QString());
    step.redactions = {NRect{0, 0, 0.5, 0.5}};
    other.guide = Guide{QString(), QString(), {step}};
    InputLog otherLog;
    otherLog.cursor = {sample(1, 1, 1)};
    ClickEvent click{2, 0, 0, MouseButton::left, 1, UIElementInfo{}};
    click.element->frame = NRect::unit;
    otherLog.clicks = {click};

    const NRect fit{0.341796875, 0, 0.31640625, 1};
    const auto result = join(recording(10), other, Placement::after, {}, otherLog);
    EXPECT_EQ(result.project.timeline.zooms[0].focus, ZoomSegment::Focus::fixed({fit.x, 1}));
    const GuideStep& placed = result.project.guide->steps[0];
    EXPECT_EQ(placed.marker, (NPoint{fit.maxX(), 0}));
    EXPECT_EQ(placed.highlight, fit);
    EXPECT_EQ(placed.redactions, (std::vector<NRect>{NRect{fit.x, 0, fit.width * 0.5, 0.5}}));
    EXPECT_EQ(result.inputLog.cursor[0].point(), (NPoint{fit.maxX(), 1}));
    EXPECT_EQ(result.inputLog.clicks[0].point(), (NPoint{fit.x, 0}));
    EXPECT_EQ(result.inputLog.clicks[0].element->frame, fit);

    // Without a usable pixel size nothing moves.
    const auto unplaced = join(recording(10, 0, std::nullopt, 0, 0), other, Placement::after, {}, otherLog);
    EXPECT_EQ(unplaced.project.timeline.zooms[0].focus, ZoomSegment::Focus::fixed({0, 1}));
    EXPECT_EQ(unplaced.inputLog.cursor[0].point(), (NPoint{1, 1}));
    EXPECT_EQ(unplaced.inputLog.clicks[0].element->frame, NRect::unit);
}

TEST(ProjectJoiner, DocumentsTakeOtherItemsWithToleranceAndLogEventsWithout) {
    Project base = recording(10);
    base.transcript = Transcript{QStringLiteral("en-US"),
                                 {Transcript::Word(QStringLiteral("last"), 9.9, 10),
                                  Transcript::Word(QStringLiteral("gone"), 10, 10.2)},
                                 QStringLiteral("base-engine")};
    Project other = recording(6, 1, 4);
    other.transcript = Transcript{QStringLiteral("de-DE"),
                                  {Transcript::Word(QStringLiteral("early"), 0.9996, 1.2),
                                   Transcript::Word(QStringLiteral("too early"), 0.9994, 1.2),
                                   Transcript::Word(QStringLiteral("in"), 4.0004, 4.5),
                                   Transcript::Word(QStringLiteral("out"), 4.0006, 4.5)},
                                  QStringLiteral("other-engine")};
    InputLog baseLog;
    baseLog.cursor = {sample(10.0004), sample(10.0006)};
    InputLog otherLog;
    otherLog.cursor = {sample(0.9996), sample(1), sample(4), sample(4.0004)};

    const auto result = join(base, other, Placement::after, baseLog, otherLog);
    const Transcript& transcript = *result.project.transcript;
    EXPECT_EQ(transcript.language, QStringLiteral("en-US"));
    EXPECT_EQ(transcript.engine, QStringLiteral("base-engine"));
    ASSERT_EQ(transcript.words.size(), 3u);
    EXPECT_EQ(transcript.words[0].text, QStringLiteral("last"));
    EXPECT_EQ(transcript.words[1].text, QStringLiteral("early"));
    EXPECT_EQ(transcript.words[2].text, QStringLiteral("in"));
    EXPECT_EQ(transcript.words[2].start, 4.0004 + 9);
    EXPECT_EQ(transcript.words[2].end, 4.5 + 9); // words keep their full length

    EXPECT_EQ(times(result.inputLog.cursor), (std::vector<double>{1 + 9, 10.0004, 4 + 9}));
}

TEST(ProjectJoiner, TranscriptComesFromWhicheverRecordingHasOne) {
    const Transcript otherInside{
        QStringLiteral("fr"), {Transcript::Word(QStringLiteral("bonjour"), 1, 2)}, QStringLiteral("whisper")};
    const Transcript otherOutside{
        QStringLiteral("fr"), {Transcript::Word(QStringLiteral("après"), 7, 8)}, QStringLiteral("whisper")};
    const Transcript baseEmpty{QStringLiteral("en"), {}, QStringLiteral("engine")};
    const struct {
        const char* name;
        std::optional<Transcript> base;
        std::optional<Transcript> other;
        std::optional<QString> language;
        std::size_t words;
    } cases[] = {
        {"neither", std::nullopt, std::nullopt, std::nullopt, 0},
        {"other words outside", std::nullopt, otherOutside, std::nullopt, 0},
        {"other only", std::nullopt, otherInside, QStringLiteral("fr"), 1},
        {"base without words", baseEmpty, otherOutside, QStringLiteral("en"), 0},
        {"both", baseEmpty, otherInside, QStringLiteral("en"), 1},
    };
    for (const auto& c : cases) {
        Project base = recording(10);
        base.transcript = c.base;
        Project other = recording(6, 0, 4);
        other.transcript = c.other;
        const auto transcript = join(base, other).project.transcript;
        ASSERT_EQ(transcript.has_value(), c.language.has_value()) << c.name;
        if (!transcript) continue;
        EXPECT_EQ(transcript->language, *c.language) << c.name;
        EXPECT_EQ(transcript->words.size(), c.words) << c.name;
    }
}

TEST(ProjectJoiner, CursorShapesAreRenumberedPastTheBaseAndRenamed) {
    InputLog baseLog;
    baseLog.cursorShapes = {{0, "cursor-0.png", 1, 1, 16, 16},
                            {4, "cursor-4.png", 1, 1, 16, 16},
                            {1, "cursor-1.png", 1, 1, 16, 16}};
    InputLog otherLog;
    otherLog.cursorShapes = {{0, "cursor-0.png", 2, 3, 24, 24}, {1, "cursor-1.png", 0, 0, 8, 8}};
    otherLog.cursor = {sample(1, 0.5, 0.5, 1), sample(2, 0.5, 0.5, 0)};

    std::vector<QString> asked;
    const auto rename = [&asked](const QString& name) {
        asked.push_back(name);
        return prefixed(name);
    };
    const auto result = join(recording(10), recording(6), Placement::after, baseLog, otherLog, rename);
    EXPECT_EQ(asked, (std::vector<QString>{"cursor-0.png", "cursor-1.png"}));
    const std::vector<CursorShape> expectedShapes = {baseLog.cursorShapes[0],
                                                     baseLog.cursorShapes[1],
                                                     baseLog.cursorShapes[2],
                                                     {5, "j1-cursor-0.png", 2, 3, 24, 24},
                                                     {6, "j1-cursor-1.png", 0, 0, 8, 8}};
    EXPECT_EQ(result.inputLog.cursorShapes, expectedShapes);
    EXPECT_EQ(result.cursorImageRenames,
              (std::vector<ProjectJoiner::CursorImageRename>{{"cursor-0.png", "j1-cursor-0.png"},
                                                             {"cursor-1.png", "j1-cursor-1.png"}}));
    EXPECT_EQ(result.inputLog.cursor[0].shape, 6);
    EXPECT_EQ(result.inputLog.cursor[1].shape, 5);

    // With no base shapes the other's ids stay.
    const auto alone = join(recording(10), recording(6), Placement::after, {}, otherLog);
    EXPECT_EQ(alone.inputLog.cursorShapes[0].id, 0);
    EXPECT_EQ(alone.inputLog.cursor[0].shape, 1);
}

TEST(ProjectJoiner, RenamedCursorImagesStayInsideThePackage) {
    InputLog otherLog;
    otherLog.cursorShapes = {{0, "a.png", 0, 0, 8, 8}, {1, "b.png", 0, 0, 8, 8}, {2, "c.png", 0, 0, 8, 8}};
    const auto rename = [](const QString& name) -> QString {
        if (name == u"a.png") return QStringLiteral("../a.png");
        if (name == u"b.png") return QString();
        return QStringLiteral("j-c.png");
    };
    InputLog baseLog;
    baseLog.cursorShapes = {{2, "cursor-2.png", 0, 0, 8, 8}};
    const auto result = join(recording(10), recording(6), Placement::after, baseLog, otherLog, rename);
    EXPECT_EQ(result.cursorImageRenames,
              (std::vector<ProjectJoiner::CursorImageRename>{
                  {"a.png", "cursor-3.png"}, {"b.png", "cursor-4.png"}, {"c.png", "j-c.png"}}));
    EXPECT_EQ(result.inputLog.cursorShapes[1].imageFile, QStringLiteral("cursor-3.png"));
}

TEST(ProjectJoiner, ShapeIdsStayWithinTheStoredBound) {
    const int limit = CursorShape::kIdLimit;
    const struct {
        int baseId;
        int otherId;
        int expected;
    } cases[] = {
        {limit, limit, limit},     {INT_MAX, INT_MAX, limit}, {limit - 2, 1, limit},
        {limit - 3, 1, limit - 1}, {-5, -limit, -limit},      {INT_MIN, INT_MIN, -limit},
    };
    for (const auto& c : cases) {
        InputLog baseLog;
        baseLog.cursorShapes = {{c.baseId, "base.png", 0, 0, 8, 8}};
        InputLog otherLog;
        otherLog.cursorShapes = {{c.otherId, "other.png", 0, 0, 8, 8}};
        otherLog.cursor = {sample(1, 0.5, 0.5, c.otherId)};
        const auto log = join(recording(10), recording(6), Placement::after, baseLog, otherLog).inputLog;
        EXPECT_EQ(log.cursorShapes[1].id, c.expected) << c.baseId << " + " << c.otherId;
        EXPECT_EQ(log.cursor[0].shape, c.expected) << c.baseId << " + " << c.otherId;
    }
}

TEST(ProjectJoiner, MergedInputLogIsInTimeOrder) {
    InputLog baseLog;
    baseLog.cursor = {sample(0), sample(0.5), sample(2)};
    baseLog.clicks = {ClickEvent{0.5}, ClickEvent{9}};
    baseLog.keys = {KeyEvent{1, true, std::nullopt}};
    InputLog otherLog;
    otherLog.cursor = {sample(0.5), sample(1), sample(2.5, 0.1), sample(4, 0.2), sample(5)};
    otherLog.clicks = {ClickEvent{3}};
    otherLog.keys = {KeyEvent{2, false, QStringLiteral("Ctrl+S")}, KeyEvent{3.5, true, std::nullopt}};

    // The other recording's span 1...4 plays first, the base follows at 3.
    const auto log = join(recording(10), recording(6, 1, 4), Placement::before, baseLog, otherLog).inputLog;
    EXPECT_EQ(times(log.cursor), (std::vector<double>{0, 1.5, 3, 3, 3.5, 5}));
    // At equal times the base sample comes first.
    EXPECT_EQ(log.cursor[2].x, 0.5);
    EXPECT_EQ(log.cursor[3].x, 0.2);
    EXPECT_EQ(times(log.clicks), (std::vector<double>{2, 3.5, 12}));
    EXPECT_EQ(times(log.keys), (std::vector<double>{1, 2.5, 4}));
    EXPECT_EQ(log.keys[0].shortcut, QStringLiteral("Ctrl+S"));
}

TEST(ProjectJoiner, CaptionTranslationsMergeByLanguage) {
    using Line = CaptionTranslation::Line;
    Project base = recording(10);
    base.captionTranslations = std::vector<CaptionTranslation>{{"de", {{9, 9.5, "Ende"}, {1, 2, "Hallo"}}}};
    Project other = recording(6);
    other.captionTranslations =
        std::vector<CaptionTranslation>{{"de", {{0.5, 1, "Weiter"}, {7, 8, "draußen"}}},
                                        {"fr", {{2, 3, "Suite"}}},
                                        {"es", {{8, 9, "fuera"}}}};

    const auto translations = *join(base, other).project.captionTranslations;
    ASSERT_EQ(translations.size(), 2u);
    EXPECT_EQ(translations[0].language, QStringLiteral("de"));
    EXPECT_EQ(translations[0].lines,
              (std::vector<Line>{{1, 2, "Hallo"}, {9, 9.5, "Ende"}, {10.5, 11, "Weiter"}}));
    EXPECT_EQ(translations[1], (CaptionTranslation{"fr", {{12, 13, "Suite"}}}));

    // Base lines are never dropped, not even past the base recording.
    Project late = recording(10);
    late.captionTranslations = std::vector<CaptionTranslation>{{"de", {{12, 13, "spät"}}}};
    EXPECT_EQ((*join(late, recording(6), Placement::before).project.captionTranslations)[0].lines,
              (std::vector<Line>{{18, 19, "spät"}}));

    // Nothing joined keeps what the base had, an empty list or none.
    other.captionTranslations = std::vector<CaptionTranslation>{{"es", {{8, 9, "fuera"}}}};
    Project emptyList = recording(10);
    emptyList.captionTranslations = std::vector<CaptionTranslation>{};
    EXPECT_EQ(join(emptyList, other).project.captionTranslations->size(), 0u);
    Project none = recording(10);
    EXPECT_FALSE(join(none, other).project.captionTranslations);
}

TEST(ProjectJoiner, VoiceoverChaptersAndGuideAreMerged) {
    Project base = recording(10);
    base.meta.title = QStringLiteral("Base title");
    base.meta.chapters = {Chapter(0, "Intro"), Chapter(8, "Wrap")};
    GuideStep captured(5, std::nullopt, std::nullopt, QStringLiteral("Base picture"), QString());
    captured.image = QStringLiteral("step.png");
    base.guide = Guide{QStringLiteral("Base guide"), QStringLiteral("Intro"), {captured}};

    Project other = recording(6, 1, 4);
    other.meta.title = QStringLiteral("Other title");
    other.meta.chapters = {Chapter(0.5, "Before span"), Chapter(2, "Middle")};
    other.voiceover = VoiceoverScript({{1.5, 2, "inside"}, {5, 6, "outside"}}, QStringLiteral("voice"),
                                      QStringLiteral("de-DE"));
    GuideStep otherCaptured(2, std::nullopt, std::nullopt, QStringLiteral("Other picture"), QString());
    otherCaptured.image = QStringLiteral("other.png");
    const GuideStep plain(3, std::nullopt, std::nullopt, QStringLiteral("Other plain"), QString());
    other.guide = Guide{QStringLiteral("Other guide"), QString(), {otherCaptured, plain}};

    const Project joined = join(base, other, Placement::before).project;
    ASSERT_TRUE(joined.voiceover);
    EXPECT_EQ(joined.voiceover->voiceID, QStringLiteral("voice"));
    EXPECT_EQ(joined.voiceover->language, QStringLiteral("de-DE"));
    ASSERT_EQ(joined.voiceover->lines.size(), 1u);
    EXPECT_EQ(joined.voiceover->lines[0].start, 0.5);

    EXPECT_EQ(joined.meta.title, QStringLiteral("Base title"));
    std::vector<std::pair<double, QString>> chapters;
    for (const Chapter& chapter : joined.meta.chapters)
        chapters.emplace_back(chapter.start, chapter.title);
    EXPECT_EQ(chapters, (std::vector<std::pair<double, QString>>{{1, "Middle"}, {3, "Intro"}, {11, "Wrap"}}));

    ASSERT_TRUE(joined.guide);
    EXPECT_EQ(joined.guide->title, QStringLiteral("Base guide"));
    ASSERT_EQ(joined.guide->steps.size(), 2u);
    EXPECT_EQ(joined.guide->steps[0].title, QStringLiteral("Other plain"));
    EXPECT_EQ(joined.guide->steps[0].time, 2);
    EXPECT_EQ(joined.guide->steps[1].title, QStringLiteral("Base picture"));
    EXPECT_EQ(joined.guide->steps[1].time, 8);

    // Neither recording has a voiceover or a guide: both stay absent.
    const Project bare = join(recording(10), recording(6)).project;
    EXPECT_FALSE(bare.voiceover);
    EXPECT_FALSE(bare.guide);
}
