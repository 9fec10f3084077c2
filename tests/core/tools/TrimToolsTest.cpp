#include "core/tools/ToolTestSupport.h"

#include "VistrelCore/engine/PauseFinder.h"

using namespace vistrel;
using namespace vistrel::testing;

namespace {

struct Case {
    NiloCall call;
    QString title;                           // empty: the tool is not made
    std::optional<NiloToolError::Kind> error; // of the run
    QString text;                             // the summary, the run's error, or the making error
};

void runCases(const std::vector<Case>& cases, const std::function<Project()>& project, const NiloContext& context) {
    for (const Case& c : cases) {
        const std::string label = c.call.description().toStdString();
        if (c.title.isEmpty()) {
            EXPECT_EQ(makeError(c.call), c.text) << label;
            continue;
        }
        EXPECT_EQ(NiloTools::title(c.call), c.title) << label;
        Project copy = project();
        const Outcome outcome = runCall(c.call, copy, context);
        EXPECT_EQ(outcome.error, c.error) << label;
        EXPECT_EQ(outcome.text, c.text) << label;
    }
}

} // namespace

TEST(TrimTools, TrimToCutRangeAndSpeed) {
    LanguageScope english;
    const Project project = fixtureProject(60);
    const NiloContext context(project, InputLog{});
    const auto bad = NiloToolError::Kind::badArgument;
    runCases(
        {
            {call("trim_to", {{"end", "0:50"}}), "End the video at 0:50", std::nullopt, "End the video at 0:50."},
            {call("trim_to", {{"start", 5}}), "Start the video at 0:05", std::nullopt, "Start the video at 0:05."},
            {call("trim_to", {{"start", 5}, {"end", 20}}), "Keep only 0:05–0:20", std::nullopt, "Keep only 0:05–0:20."},
            {call("trim_to", {{"end", 70}}), "End the video at 1:10", std::nullopt, "End the video at 1:10."},
            {call("trim_to", {{"start", 60}}), "Start the video at 1:00", bad, "The video is only 1:00 long."},
            {call("trim_to", {{"start", 5}, {"end", 5}}), "", std::nullopt, "The end must come after the start."},
            {call("trim_to"), "", std::nullopt, "trim_to needs a start, an end or both."},
            {call("trim_to", {{"start", -2}}), "", std::nullopt, "“start” of trim_to can't be “-2”."},
            {call("cut_range", {{"start", 10}, {"end", 20}}), "Cut 0:10–0:20", std::nullopt, "Cuts 0:10–0:20 (10 s)."},
            {call("cut_range", {{"start", 50}, {"end", 70}}), "Cut 0:50–1:10", std::nullopt, "Cuts 0:50–1:00 (10 s)."},
            {call("cut_range", {{"start", 60}, {"end", 70}}), "Cut 1:00–1:10", bad, "The video is only 1:00 long."},
            {call("cut_range", {{"start", 10}, {"end", 10.02}}), "", std::nullopt, "The cut must end after it starts."},
            {call("cut_range", {{"start", 10}}), "", std::nullopt, "cut_range needs “end”."},
            {call("set_speed", {{"speed", 2}}), "Play the whole video at 2×", std::nullopt,
             "Plays the whole video at 2× (saves 30 s)."},
            {call("set_speed", {{"speed", 0.5}}), "Play the whole video at 0.5×", std::nullopt,
             "Plays the whole video at 0.5× (adds 1 min 0 s)."},
            {call("set_speed", {{"speed", 1}}), "Play the whole video at 1×", std::nullopt, "Plays the whole video at 1×."},
            {call("set_speed", {{"speed", "2x"}, {"start", 30}, {"end", 45}}), "Play 0:30–0:45 at 2×", std::nullopt,
             "Plays 0:30–0:45 at 2× (saves 7.5 s)."},
            {call("set_speed", {{"speed", 1.25}, {"start", 30}}), "Play 0:30–the end at 1.25×", std::nullopt,
             "Plays 0:30–1:00 at 1.25× (saves 6.0 s)."},
            {call("set_speed", {{"speed", 2}, {"start", 70}}), "Play 1:10–the end at 2×", bad, "The video is only 1:00 long."},
            {call("set_speed", {{"speed", 9}}), "", std::nullopt, "“speed” of set_speed must be from 0.25 to 8 (got “9”)."},
            {call("set_speed", {{"start", 3}}), "", std::nullopt, "set_speed needs “speed”."},
            {call("set_speed", {{"speed", 2}, {"start", 3}, {"end", 3.05}}), "", std::nullopt,
             "The stretch must end after it starts."},
        },
        [&] { return project; }, context);
}

TEST(TrimTools, EffectsOnTheCopy) {
    LanguageScope english;
    Project project = fixtureProject(120);
    const NiloContext context(project, InputLog{});
    runCall(call("trim_to", {{"end", 110}}), project, context);
    EXPECT_EQ(project.timeline.trimEnd, 110);
    runCall(call("cut_range", {{"start", 10}, {"end", 20}}), project, context);
    ASSERT_EQ(project.timeline.cuts.size(), 1u);
    EXPECT_EQ(project.timeline.cuts[0].range, TimeRange(10, 20));
    EXPECT_EQ(project.timeline.cuts[0].reason, Cut::Reason::manual);
    // All steps convert through the request's map, even after an earlier step cut.
    runCall(call("set_speed", {{"speed", 2}, {"start", 30}, {"end", 45}}), project, context);
    ASSERT_EQ(project.timeline.speeds.size(), 1u);
    EXPECT_EQ(project.timeline.speeds[0].range, TimeRange(30, 45));
}

TEST(TrimTools, TrimEdges) {
    LanguageScope english;
    EXPECT_EQ(makeError(call("trim_edges", {{"start", false}, {"end", false}})), "trim_edges needs the start, the end or both.");
    EXPECT_EQ(NiloTools::title(call("trim_edges")), "Trim a slow start and end");
    EXPECT_EQ(NiloTools::title(call("trim_edges", {{"end", false}})), "Trim a slow start");
    EXPECT_EQ(NiloTools::title(call("trim_edges", {{"start", false}})), "Trim a slow end");

    Project project = fixtureProject(60);
    InputLog log;
    log.clicks = {clickAt(10), clickAt(20)};
    const NiloContext context(project, log);
    const auto edges = PauseFinder::slowEdges(project, log);
    ASSERT_TRUE(edges && edges->trimStart && edges->trimEnd);
    Project copy = project;
    EXPECT_EQ(runCall(call("trim_edges"), copy, context).text,
              "Trims " + NiloTools::durationText(edges->start) + " at the start (before you get going) and " +
                  NiloTools::durationText(edges->end) + " at the end (reaching for Stop).");
    EXPECT_EQ(copy.timeline.trimStart, *edges->trimStart);
    copy = project;
    EXPECT_EQ(runCall(call("trim_edges", {{"start", false}}), copy, context).text,
              "Trims " + NiloTools::durationText(edges->end) + " at the end (reaching for Stop).");
    EXPECT_EQ(copy.timeline.trimStart, 0);

    InputLog busy;
    for (double t = 0.2; t < 60; t += 1) busy.clicks.push_back(clickAt(t));
    const NiloContext tight(project, busy);
    copy = project;
    const Outcome outcome = runCall(call("trim_edges"), copy, tight);
    EXPECT_EQ(outcome.error, NiloToolError::Kind::nothingToDo);
    EXPECT_EQ(outcome.text, "The start and end are already tight.");
    EXPECT_EQ(runCall(call("trim_edges", {{"start", false}}), copy, tight).text, "The end is already tight.");
}

TEST(TrimTools, RemovePauses) {
    LanguageScope english;
    Project project = fixtureProject(10);
    const NiloContext empty(project, InputLog{});
    EXPECT_EQ(NiloTools::makeTool(call("remove_pauses"))->neededService(project, empty), NiloService::audioLevels);
    Project copy = project;
    EXPECT_EQ(runCall(call("remove_pauses"), copy, empty).text, "This recording has no narration to find pauses in.");
    EXPECT_EQ(NiloTools::title(call("remove_pauses", {{"preset", "tight"}})), "Cut the pauses (tight)");
    EXPECT_EQ(NiloTools::title(call("remove_pauses", {{"preset", "normal"}})), "Cut the pauses");
    EXPECT_EQ(makeError(call("remove_pauses", {{"preset", "fast"}})),
              "“preset” of remove_pauses must be one of gentle, normal, tight (got “fast”).");

    project.transcript = transcriptOf({{"hello", 0, 2}, {"there", 5, 10}});
    EXPECT_EQ(NiloTools::makeTool(call("remove_pauses"))->neededService(project, empty), std::nullopt);
    copy = project;
    const Outcome outcome = runCall(call("remove_pauses", {{"preset", "tight"}}), copy, empty);
    EXPECT_EQ(outcome.text,
              "Found 1 pause over 0.35 s (2.8 s in total), keeping 0.1 s at the cut so speech sounds natural.");
    ASSERT_EQ(copy.timeline.cuts.size(), 1u);
    EXPECT_EQ(copy.timeline.cuts[0].reason, Cut::Reason::silence);
    EXPECT_EQ(runCall(call("remove_pauses", {{"preset", "tight"}}), copy, NiloContext(copy, InputLog{})).text,
              "No pauses over 0.35 s left.");

    // A click in the pause keeps it, and so does the picture moving by itself there (a clip
    // playing), as the Studio's own search does with the same log.
    InputLog clicking;
    clicking.clicks = {clickAt(3.5)};
    InputLog moving;
    for (const double t : {3.25, 3.5, 3.75}) moving.pictureChanges.push_back(PictureChange{t});
    for (const InputLog& busy : {clicking, moving}) {
        copy = project;
        const Outcome skipped = runCall(call("remove_pauses"), copy, NiloContext(project, busy));
        EXPECT_TRUE(skipped.text.endsWith("Skipped 1 where you were clicking or typing.")) << skipped.text.toStdString();
    }
}

TEST(TrimTools, RemoveFillers) {
    LanguageScope english;
    Project project = fixtureProject(10);
    const NiloContext context(project, InputLog{});
    EXPECT_EQ(NiloTools::makeTool(call("remove_fillers"))->neededService(project, context), NiloService::transcribe);
    Project copy = project;
    EXPECT_EQ(runCall(call("remove_fillers"), copy, context).text, "Transcribe first to find filler words.");

    project.transcript = transcriptOf({{"Um,", 0, 0.5}, {"so", 0.6, 1}, {"um", 1.1, 1.4}, {"uh", 2, 2.3}, {"done", 3, 4}});
    copy = project;
    EXPECT_EQ(runCall(call("remove_fillers"), copy, context).text, "Found 3 filler words (um, uh) and cuts each one.");
    EXPECT_TRUE(copy.transcript->words[0].deleted);
    EXPECT_FALSE(copy.transcript->words[1].deleted);
    EXPECT_FALSE(copy.timeline.cuts.empty());
    const Outcome again = runCall(call("remove_fillers"), copy, context);
    EXPECT_EQ(again.error, NiloToolError::Kind::nothingToDo);
    EXPECT_EQ(again.text, "No filler words left.");
}

TEST(TrimTools, JapaneseFullStopsAndLists) {
    LanguageScope japanese("ja");
    Project project = fixtureProject(60);
    const NiloContext context(project, InputLog{});
    EXPECT_TRUE(runCall(call("trim_to", {{"end", 50}}), project, context).text.endsWith(QStringLiteral("。")));
}
