#include "core/tools/ToolTestSupport.h"

using namespace vistrel;
using namespace vistrel::testing;
using Style = CaptionSettings::Style;
using Position = CaptionSettings::Position;

TEST(CaptionsTool, TitlesAndArguments) {
    LanguageScope english;
    EXPECT_EQ(NiloTools::title(call("captions", {{"on", false}, {"style", "box"}})), "Turn captions off");
    EXPECT_EQ(NiloTools::title(call("captions", {{"on", true}})), "Turn captions on");
    EXPECT_EQ(NiloTools::title(call("captions", {{"on", true}, {"style", "karaoke"}})), "Captions word by word");
    EXPECT_EQ(NiloTools::title(call("captions", {{"on", true}, {"style", "highlight"}})), "Turn captions on (highlight)");
    EXPECT_EQ(makeError(call("captions")), "captions needs “on”.");
    EXPECT_EQ(makeError(call("captions", {{"on", "maybe"}})), "“on” of captions can't be “maybe”.");
    EXPECT_EQ(makeError(call("captions", {{"on", true}, {"position", "left"}})),
              "“position” of captions must be one of bottom, top (got “left”).");
    // Made in code without the registry's check, a missing "on" turns captions on.
    EXPECT_EQ(NiloTools::type("captions")->make(NiloArguments{})->title(), "Turn captions on");
}

TEST(CaptionsTool, Runs) {
    LanguageScope english;
    Project project = fixtureProject();
    const NiloContext context(project, InputLog{});
    const auto captionsOn = call("captions", {{"on", true}, {"style", "karaoke"}, {"position", "top"}});
    EXPECT_EQ(NiloTools::makeTool(captionsOn)->neededService(project, context), NiloService::transcribe);
    EXPECT_EQ(NiloTools::makeTool(call("captions", {{"on", false}}))->neededService(project, context), std::nullopt);
    Project copy = project;
    EXPECT_EQ(runCall(captionsOn, copy, context).text, "Transcribe first to make captions.");

    project.transcript = transcriptOf({{"hello", 0, 1}});
    copy = project;
    EXPECT_EQ(runCall(captionsOn, copy, context).text, "Turns captions on, word by word, at the top.");
    EXPECT_TRUE(copy.captions.burnIn);
    EXPECT_EQ(copy.captions.style, Style::karaoke);
    EXPECT_EQ(runCall(call("captions", {{"on", true}}), copy, context).text, "Captions are already on.");
    EXPECT_EQ(runCall(call("captions", {{"on", false}, {"style", "box"}}), copy, context).text, "Turns captions off.");
    EXPECT_EQ(copy.captions.style, Style::karaoke);
    EXPECT_EQ(runCall(call("captions", {{"on", false}, {"style", "box"}}), copy, context).text, "Captions are already off.");
    EXPECT_EQ(runCall(call("captions", {{"on", true}}), copy, context).text, "Turns captions on, word by word, at the top.");
    EXPECT_EQ(runCall(call("captions", {{"on", true}, {"style", "box"}, {"position", "bottom"}}), copy, context).text,
              "Turns captions on, at the bottom.");
}
