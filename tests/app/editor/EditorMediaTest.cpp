#include "EditorFixture.h"

#include "Vistrel/editor/jobs/VoiceEnhancementJob.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStandardPaths>

namespace vistrel {
namespace {

TEST(EditorMedia, EnhancingTheVoiceWritesTheFileAndUsesItInOneStep) {
    if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty()) GTEST_SKIP() << "no ffmpeg command";
    EditorFixture fixture;
    auto model = fixture.open();
    VoiceEnhancementJob::start(*model, VoiceEnhancementJob::Run::requested);
    EXPECT_EQ(model->session().message(), QStringLiteral("This recording has no microphone track."));
    EXPECT_FALSE(model->jobs().busy());

    ASSERT_EQ(runShell(QStringLiteral("ffmpeg -v error -y -f lavfi -i sine=f=300:d=2 mic.m4a"), fixture.folder), 0);
    model->document().edit(QStringLiteral("Add narration"), [](Project& project) {
        project.media.microphone = QStringLiteral("mic.m4a");
        project.media.enhancePending = true;
        project.audio.useEnhancedMic = false;
    });
    const auto steps = model->document().undoStack().size();
    VoiceEnhancementJob::start(*model, VoiceEnhancementJob::Run::requested);
    EXPECT_EQ(model->jobs().busy(), QStringLiteral("Enhancing voice…"));
    ASSERT_TRUE(pumpUntil([&] { return !model->jobs().busy(); }, 30000));
    EXPECT_TRUE(QFile::exists(fixture.folder + QStringLiteral("/mic-enhanced.m4a")));
    EXPECT_EQ(model->document().project().media.microphoneEnhanced, QStringLiteral("mic-enhanced.m4a"));
    EXPECT_TRUE(model->document().project().audio.useEnhancedMic);
    EXPECT_FALSE(model->document().project().media.enhancePending);
    EXPECT_EQ(model->document().undoStack().size(), steps + 1);
    EXPECT_EQ(model->jobs().progress(), 1);

    // A narration named outside the package is never read.
    model->document().edit(QStringLiteral("Point outside"),
                [](Project& project) { project.media.microphone = QStringLiteral("../outside.m4a"); });
    VoiceEnhancementJob::start(*model, VoiceEnhancementJob::Run::requested);
    ASSERT_TRUE(pumpUntil([&] { return !model->jobs().busy(); }, 30000));
    EXPECT_EQ(model->session().message(), QStringLiteral("The microphone recording is missing from this project."));
}

} // namespace
} // namespace vistrel
