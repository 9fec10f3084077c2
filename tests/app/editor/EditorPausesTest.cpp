// Pause searches: the transcript path, the audio path, what an empty search says, and a stale
// search that finishes last never replacing the newest one.

#include "QuietTake.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(EditorPauses, TheTranscriptSearchPublishesAtOnce) {
    EditorFixture fixture;
    const std::unique_ptr<EditorModel> model = fixture.open();
    model->timeline().findPauses(PausePreset::tight);
    ASSERT_TRUE(model->session().pauseProposal().has_value());
    EXPECT_TRUE(model->session().pauseProposal()->fromTranscript);
    EXPECT_EQ(model->session().pauseProposal()->preset, PausePreset::tight);
    EXPECT_TRUE(fixture.levels->requests.empty());
    const std::int64_t token = model->session().pauseProposalToken();
    model->session().setPauseProposal(model->session().pauseProposal()); // the same: no new token
    EXPECT_EQ(model->session().pauseProposalToken(), token);
    EXPECT_FALSE(model->timeline().pauseProposalOutputRanges().empty());
}

TEST(EditorPauses, WithoutWordsTheAudioIsSearched) {
    EditorFixture fixture;
    const std::unique_ptr<EditorModel> model = openWithoutTranscript(fixture);
    model->timeline().findPauses(PausePreset::normal);
    ASSERT_EQ(fixture.levels->requests.size(), 1u);
    EXPECT_TRUE(fixture.levels->requests[0].path.endsWith("/screen.mov"));
    fixture.levels->answer(0, quietMiddle());
    ASSERT_TRUE(model->session().pauseProposal().has_value());
    EXPECT_FALSE(model->session().pauseProposal()->fromTranscript);

    model->timeline().findPauses(PausePreset::normal);
    fixture.levels->answer(1, std::nullopt);
    EXPECT_EQ(model->session().message().value_or(""), "This recording has no narration to find pauses in.");
}

// A take with its microphone in a file of its own is searched in that file (the enhanced one when
// it is in use), as the waveform and the assistant read it, never in the screen's own sound.
TEST(EditorPauses, TheNarrationIsSearchedNotTheScreensSound) {
    struct Case {
        std::optional<QString> microphone;
        std::optional<QString> enhanced;
        bool useEnhanced;
        const char* searched;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, false, "/screen.mov"},
        {QStringLiteral("microphone.m4a"), std::nullopt, false, "/microphone.m4a"},
        {QStringLiteral("microphone.m4a"), QStringLiteral("microphone-enhanced.m4a"), true,
         "/microphone-enhanced.m4a"},
        {QStringLiteral("microphone.m4a"), QStringLiteral("microphone-enhanced.m4a"), false, "/microphone.m4a"},
    };
    for (const Case& c : cases) {
        EditorFixture fixture;
        const std::unique_ptr<EditorModel> model = openWithoutTranscript(fixture);
        model->document().edit("Narration", [&c](Project& p) {
            p.media.microphone = c.microphone;
            p.media.microphoneEnhanced = c.enhanced;
            p.audio.useEnhancedMic = c.useEnhanced;
        });
        model->timeline().findPauses(PausePreset::normal);
        ASSERT_EQ(fixture.levels->requests.size(), 1u);
        EXPECT_TRUE(fixture.levels->requests[0].path.endsWith(QString::fromLatin1(c.searched)))
            << fixture.levels->requests[0].path.toStdString();
        fixture.levels->answer(0, quietMiddle());
        EXPECT_TRUE(model->session().pauseProposal().has_value()) << c.searched;
    }
}

TEST(EditorPauses, AnEmptySearchSaysWhatItLookedFor) {
    EditorFixture fixture;
    const std::unique_ptr<EditorModel> model = openWithoutTranscript(fixture);
    model->timeline().findPauses(PausePreset::gentle);
    AudioLevels loud;
    loud.duration = 20;
    loud.peaks.assign(200, 0.5f);
    fixture.levels->answer(0, loud);
    EXPECT_FALSE(model->session().pauseProposal().has_value());
    EXPECT_EQ(model->session().message().value_or(""), "No pauses over 0.8 s left.");
}

TEST(EditorPauses, AStaleSearchNeverOverwritesANewerOne) {
    EditorFixture fixture;
    const std::unique_ptr<EditorModel> model = openWithoutTranscript(fixture);
    model->timeline().findPauses(PausePreset::gentle); // slow to read its levels
    model->timeline().findPauses(PausePreset::tight);  // found in the cache at once
    ASSERT_EQ(fixture.levels->requests.size(), 2u);
    fixture.levels->answer(1, quietMiddle());
    ASSERT_TRUE(model->session().pauseProposal().has_value());
    const PauseProposal newest = *model->session().pauseProposal();
    fixture.levels->answer(0, quietMiddle()); // the older search ends last
    EXPECT_EQ(model->session().pauseProposal(), newest);
    EXPECT_EQ(model->session().pauseProposal()->preset, PausePreset::tight);
}

} // namespace
} // namespace vistrel
