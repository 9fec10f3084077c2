#include "core/tools/ToolTestSupport.h"

#include "VistrelCore/tools/ServiceTools.h"

using namespace vistrel;
using namespace vistrel::testing;

namespace {

PIIFinding finding(PIIDetector::Kind kind, double start, NRect rect) {
    return PIIFinding{kind, QStringLiteral("x"), TimeRange(start, start + 4), {MaskKeyframe{start, rect}}};
}

} // namespace

TEST(ServiceTools, PrivacyBlurArguments) {
    LanguageScope english;
    EXPECT_EQ(NiloTools::title(call("privacy_blur")), "Blur anything private");
    EXPECT_EQ(makeError(call("privacy_blur", {{"kinds", "Emails"}})),
              "privacy_blur kinds must be from email, phone, card, secret, iban, ip, money, face, name.");
    PrivacyBlurTool tool(NiloArguments{{{QStringLiteral("kinds"), QStringLiteral("email,,IBAN")}}});
    EXPECT_EQ(tool.kinds(), (std::set{PIIDetector::Kind::email, PIIDetector::Kind::iban}));
}

TEST(ServiceTools, PrivacyBlurRuns) {
    LanguageScope english;
    Project project = fixtureProject();
    NiloContext context(project, InputLog{});
    EXPECT_EQ(NiloTools::makeTool(call("privacy_blur"))->neededService(project, context), NiloService::privacyScan);
    Project copy = project;
    const Outcome noScan = runCall(call("privacy_blur"), copy, context);
    EXPECT_EQ(noScan.error, NiloToolError::Kind::unavailable);
    EXPECT_EQ(noScan.text, "The privacy scan runs in the Vistrel app.");

    context.findings = std::vector<PIIFinding>{};
    EXPECT_EQ(runCall(call("privacy_blur"), copy, context).text, "Nothing private was found on screen.");

    const NRect place{0.25, 0.25, 0.25, 0.0625};
    const NRect near{0.25 + 0.015625, 0.25, 0.25, 0.0625};  // centres under 0.02 apart
    const NRect apart{0.25 + 0.03125, 0.25, 0.25, 0.0625};
    context.findings = std::vector<PIIFinding>{
        finding(PIIDetector::Kind::email, 10, place), finding(PIIDetector::Kind::phone, 3, place),
        finding(PIIDetector::Kind::email, 11, near), finding(PIIDetector::Kind::ip, 41, place),
        finding(PIIDetector::Kind::email, 12, apart)};
    copy = project;
    EXPECT_EQ(runCall(call("privacy_blur"), copy, context).text,
              "Found a phone number at 0:03, an email address at 0:10 and an email address at 0:11 and 2 more. 1 already "
              "blurred. Blurs them and follows them as they move.");
    ASSERT_EQ(copy.timeline.masks.size(), 4u);
    EXPECT_EQ(copy.timeline.masks[0].label, "Phone number");
    EXPECT_DOUBLE_EQ(copy.timeline.masks[0].rect.x, 0.25 - 0.004);
    const Outcome again = runCall(call("privacy_blur"), copy, context);
    EXPECT_EQ(again.error, NiloToolError::Kind::nothingToDo);
    EXPECT_TRUE(again.text.endsWith("Everything found is already blurred."));
    copy = project;
    EXPECT_EQ(runCall(call("privacy_blur", {{"kinds", "ip"}}), copy, context).text,
              "Found an IP address at 0:41. Blurs it and follows it as it moves.");
}

TEST(ServiceTools, TranscribeTitleAndGuide) {
    LanguageScope english;
    Project project = fixtureProject();
    project.transcript = transcriptOf({{"old", 0, 1}});
    NiloContext context(project, InputLog{});
    EXPECT_EQ(NiloTools::title(call("transcribe")), "Transcribe your narration on this computer");
    EXPECT_EQ(NiloTools::makeTool(call("transcribe"))->neededService(project, context), NiloService::transcribe);
    Project copy = project;
    EXPECT_EQ(runCall(call("transcribe"), copy, context).text, "Transcription runs in the Vistrel app.");
    context.transcript = Transcript{};
    EXPECT_EQ(runCall(call("transcribe"), copy, context).text, "No speech was found.");
    EXPECT_EQ(copy.transcript, project.transcript);
    context.transcript = transcriptOf({{"um", 0, 0.4}, {"hello", 0.5, 1}, {"there", 1.1, 1.5}});
    EXPECT_EQ(runCall(call("transcribe"), copy, context).text, "Transcribes 3 words on this computer.");
    EXPECT_TRUE(copy.transcript->words[0].isFiller);

    EXPECT_EQ(runCall(call("write_title"), copy, context).text, "AI writing runs in the Vistrel app.");
    context.meta = VideoMeta{QStringLiteral("Quick tour"), QString(), {}};
    EXPECT_EQ(runCall(call("write_title"), copy, context).text, "Titles it “Quick tour”.");
    EXPECT_EQ(runCall(call("write_title"), copy, context).text, "The title and scenes are already up to date.");
    context.meta->chapters = {Chapter(0, QStringLiteral("Intro")), Chapter(20, QStringLiteral("Export"))};
    EXPECT_EQ(runCall(call("write_title"), copy, context).text, "Titles it “Quick tour” with 2 scenes.");

    EXPECT_EQ(runCall(call("polish_guide"), copy, context).text, "AI writing runs in the Vistrel app.");
    Guide guide;
    guide.steps = {GuideStep(1, std::nullopt, std::nullopt, "Click **Save**", ""), GuideStep(2, std::nullopt, std::nullopt, "Done", "")};
    context.guide = guide;
    EXPECT_EQ(runCall(call("polish_guide"), copy, context).text, "Rewrites the guide's 2 steps as clear instructions.");
    EXPECT_EQ(runCall(call("polish_guide"), copy, context).text, "The guide is already up to date.");
}

TEST(ServiceTools, VoiceoverAndShortClipsOnlyAskTheStudio) {
    LanguageScope english;
    const Project project = fixtureProject();
    const NiloContext context(project, InputLog{});
    for (const auto& [tool, service, summary] :
         {std::tuple{"voiceover", NiloService::voiceover, "Write an AI voiceover script"},
          std::tuple{"short_clips", NiloService::shortClips, "Find short clips"}}) {
        Project copy = project;
        const Outcome outcome = runCall(call(tool), copy, context);
        ASSERT_TRUE(outcome.result);
        EXPECT_EQ(outcome.result->status, NiloStepResult::Status::needs(service));
        EXPECT_EQ(outcome.text, summary);
        EXPECT_EQ(copy.toJson(), project.toJson());
        EXPECT_EQ(NiloTools::makeTool(call(tool))->neededService(project, context), service);
    }
}
