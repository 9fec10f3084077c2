#include "EditorFixture.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStandardPaths>

namespace vistrel {
namespace {

TEST(EditorMedia, EnhancingTheVoiceWritesTheFileAndUsesItInOneStep) {
    if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty()) GTEST_SKIP() << "no ffmpeg command";
    EditorFixture fixture;
    auto model = fixture.open();
    model->enhanceVoice(false);
    EXPECT_EQ(model->message(), QStringLiteral("This recording has no microphone track."));
    EXPECT_FALSE(model->busy());

    ASSERT_EQ(runShell(QStringLiteral("ffmpeg -v error -y -f lavfi -i sine=f=300:d=2 mic.m4a"), fixture.folder), 0);
    model->edit(QStringLiteral("Add narration"), [](Project& project) {
        project.media.microphone = QStringLiteral("mic.m4a");
        project.media.enhancePending = true;
        project.audio.useEnhancedMic = false;
    });
    const auto steps = model->undoStack().size();
    model->enhanceVoice(false);
    EXPECT_EQ(model->busy(), QStringLiteral("Enhancing voice…"));
    ASSERT_TRUE(pumpUntil([&] { return !model->busy(); }, 30000));
    EXPECT_TRUE(QFile::exists(fixture.folder + QStringLiteral("/mic-enhanced.m4a")));
    EXPECT_EQ(model->project().media.microphoneEnhanced, QStringLiteral("mic-enhanced.m4a"));
    EXPECT_TRUE(model->project().audio.useEnhancedMic);
    EXPECT_FALSE(model->project().media.enhancePending);
    EXPECT_EQ(model->undoStack().size(), steps + 1);
    EXPECT_EQ(model->progress(), 1);

    // A narration named outside the package is never read.
    model->edit(QStringLiteral("Point outside"),
                [](Project& project) { project.media.microphone = QStringLiteral("../outside.m4a"); });
    model->enhanceVoice(false);
    ASSERT_TRUE(pumpUntil([&] { return !model->busy(); }, 30000));
    EXPECT_EQ(model->message(), QStringLiteral("The microphone recording is missing from this project."));
}

} // namespace
} // namespace vistrel
