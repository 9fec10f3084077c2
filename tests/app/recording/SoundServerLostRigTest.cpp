// The sound server killed during a take with the microphone and the system sound on: the take
// goes on and says so at once, in the banner, for each stream it lost, writes each loss into its
// recording log, and keeps the narration recorded before the loss.

#include "Vistrel/capture/RecordingRecovery.h"
#include "Vistrel/recording/RecordingController.h"
#include "tests/app/recording/RigTake.h"
#include "tests/app/shell/RigAppFixture.h"
#include "tests/core/project/StoreTestEnvironment.h"
#include "tests/support/DesktopRig.h"
#include "tests/support/LaunchedApp.h"
#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <atomic>

namespace vistrel {
namespace {

class SoundServerLostRigTest : public storetest::StoreTest {};

TEST_F(SoundServerLostRigTest, TheTakeSaysWhatItLostAndKeepsItsNarration) {
    DesktopRig rig;
    QStringList shown;
    bool killed = false;
    std::atomic<int> heardMs = 0;
    const std::optional<ProjectPackage> package =
        recordRigTake(rig, {.seconds = 6,
                            .during =
                                [&] {
                                    // A second of narration first, more than a file needs to be used (the
                                    // rig's source hands out its sound in blocks of up to two seconds).
                                    EXPECT_TRUE(pollUntil([&] { return heardMs >= 1000; }, 15000))
                                        << "no narration came";
                                    killed = rig.killSoundServer();
                                },
                            .systemAudio = true,
                            .noticeShown = [&](const QString& notice) { shown << notice; },
                            .prepared =
                                [&](RecordingController& recorder) {
                                    recorder.takeHooks.microphone = [&](const AudioSample& sample) {
                                        heardMs += int(sample.durationSeconds() * 1000);
                                    };
                                }});
    ASSERT_TRUE(killed);
    ASSERT_TRUE(package) << "the take did not finish";

    // Told during the take: the banner had both sentences before the take's closing line.
    ASSERT_GE(shown.size(), 2) << shown.join(u"|").toStdString();
    const QString duringTake = shown.at(shown.size() - 2);
    EXPECT_TRUE(duringTake.contains(QStringLiteral("The microphone stopped working: ")))
        << duringTake.toStdString();
    EXPECT_TRUE(duringTake.contains(QStringLiteral("The system sound stopped during the recording: ")))
        << duringTake.toStdString();
    // The closing line says it again, without calling the take unnarrated.
    EXPECT_TRUE(shown.last().contains(QStringLiteral("The system sound"))) << shown.last().toStdString();
    EXPECT_FALSE(shown.last().contains(QStringLiteral("Recorded without narration")))
        << shown.last().toStdString();

    const QStringList log = recordingLogLines(*package);
    const auto logged = [&log](const QString& start) {
        return std::any_of(log.begin(), log.end(),
                           [&start](const QString& line) { return line.startsWith(start); });
    };
    EXPECT_TRUE(logged(QStringLiteral("microphone failed during the take: The microphone stopped working: ")))
        << log.join(u"\n").toStdString();
    EXPECT_TRUE(logged(QStringLiteral("system audio failed during the take: The system sound stopped")))
        << log.join(u"\n").toStdString();

    // The take kept its picture to the end and the narration from before the loss.
    const Project project = package->load();
    EXPECT_GE(project.sourceDuration, 5.5);
    EXPECT_EQ(project.media.microphone, QStringLiteral("mic.mov")) << log.join(u"\n").toStdString();
    EXPECT_TRUE(RecordingRecovery::isUsableRecordingFile(package->fileURL(QStringLiteral("mic.mov"))));
}

} // namespace
} // namespace vistrel
