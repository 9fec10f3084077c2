#include "Render/composition/CompositionBuilder.h"
#include "Render/composition/Compositor.h"
#include "Render/media/TrackAudioReader.h"
#include "VistrelCore/support/VistrelError.h"

#include "render/support/MediaFixtures.h"
#include "render/support/PackageFixture.h"

#include <gtest/gtest.h>

using namespace vistrel;
using namespace vistrel::testing;

namespace {

MediaTime at(double s) {
    return *MediaTime::fromSeconds(s);
}

// Draws the screen frame as it is, stretched to the canvas: the source frame stays readable under
// cards and looks, so a test can tell which frame the composition shows.
class BareScreenRenderer : public OutputFrameRenderer {
public:
    explicit BareScreenRenderer(QSize canvas) : canvas_(canvas) {}
    QImage render(const QImage& screen, const CameraPicture*, double) const override {
        return screen.scaled(canvas_).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }

private:
    QSize canvas_;
};

BuiltComposition buildAt30(const PackageFixture& fixture, const OutputFrameRendererFactory& renderers = {}) {
    return CompositionBuilder::build(fixture.project, fixture.package, InputLog::empty, 320, 180, 30, renderers);
}

// Source times the built composition shows at each output time, read back from the frames.
void expectFrames(const BuiltComposition& built,
                  const std::vector<std::pair<double, double>>& outputToSource) {
    Compositor compositor(built.composition, built.videoComposition);
    for (const auto& [output, source] : outputToSource)
        EXPECT_EQ(frameMark(compositor.renderFrame(at(output)).image), expectedMark(source))
            << "at output " << output;
}

class CompositionBuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_WITHOUT_FFMPEG();
        ASSERT_TRUE(fixture.add(countingVideo("screen-10s.mov", 10), "screen.mov"));
    }
    PackageFixture fixture;
};

} // namespace

TEST_F(CompositionBuilderTest, ACutShortensTheOutputAndJoinsTheRecordingAroundIt) {
    fixture.project.timeline.cuts = {Cut({2, 4}, Cut::Reason::manual)};
    const BuiltComposition built = buildAt30(fixture);
    EXPECT_EQ(built.total, at(8));
    EXPECT_DOUBLE_EQ(built.duration, 8);
    EXPECT_TRUE(built.warnings.isEmpty()) << built.warnings.join('\n').toStdString();
    EXPECT_FALSE(built.hasCamera);
    expectFrames(built, {{0, 0}, {1.0, 1.0}, {1.99, 1.99}, {2.0, 4.0}, {2.5, 4.5}, {7.95, 9.95}});
}

// A document may claim any length; the edit ends with the media that exists.
TEST_F(CompositionBuilderTest, TheEditEndsWithTheMedia) {
    const struct {
        double claimed;
        double total;
    } cases[] = {{1e7, 10}, {10.5, 10}, {10, 10}, {6, 6}};
    for (const auto& c : cases) {
        fixture.project.sourceDuration = c.claimed;
        const BuiltComposition built = buildAt30(fixture);
        EXPECT_EQ(built.total, at(c.total)) << "claimed " << c.claimed;
    }
}

TEST_F(CompositionBuilderTest, SpeedPiecesAreRetimedWithinTheLimits) {
    const struct {
        double speed;
        double total; // the piece 4...8 s at its speed, between 4 s and 2 s of normal speed
    } cases[] = {{2, 8}, {0.5, 14}, {20, 6.5}, {0.1, 22}, {1.0005, 10}};
    for (const auto& c : cases) {
        SpeedRange range({4, 8}, 1);
        range.speed = c.speed; // past the document's own limits
        fixture.project.timeline.speeds = {range};
        const BuiltComposition built = buildAt30(fixture);
        EXPECT_EQ(built.total, at(c.total)) << "speed " << c.speed;
        for (const CompositionTrack& track : built.composition.tracks())
            EXPECT_EQ(track.end(), built.total) << "speed " << c.speed;
    }
    fixture.project.timeline.speeds = {SpeedRange({4, 8}, 2)};
    expectFrames(buildAt30(fixture),
                 {{3.9, 3.9}, {4.0, 4.0}, {5.0, 6.0}, {5.9, 7.8}, {6.0, 8.0}, {7.5, 9.5}});
}

TEST_F(CompositionBuilderTest, ATitleCardHoldRepeatsTheFirstFrame) {
    fixture.project.cards = VideoCards::defaults();
    fixture.project.cards->title.enabled = true;
    fixture.project.cards->title.duration = 3;
    // The card itself covers the screen; the frames beneath it are read through a bare renderer.
    const BuiltComposition built = buildAt30(fixture, [](const RenderSceneInputs&, QSize canvas) {
        return std::make_shared<BareScreenRenderer>(canvas);
    });
    EXPECT_EQ(built.total, at(13));
    expectFrames(built, {{0, 0}, {1.5, 0}, {2.99, 0}, {3.0, 0}, {4.0, 1.0}, {12.95, 9.95}});
}

TEST_F(CompositionBuilderTest, NarrationIsPlacedBySourceTimeAndSilentBeforeItStarts) {
    ASSERT_TRUE(fixture.add(tone("mic-late.mov", 4, 3), "mic.mov"));
    fixture.project.media.microphone = QStringLiteral("mic.mov");
    fixture.project.timeline.cuts = {Cut({1, 2}, Cut::Reason::manual)};
    const BuiltComposition built = buildAt30(fixture);
    ASSERT_EQ(built.audioLanes.size(), 1u);
    EXPECT_EQ(built.audioLanes[0].kind, "mic");

    // Source 3 s (where the narration begins) plays at output 2 s after the cut.
    TrackAudioReader reader(*built.composition.track(built.audioLanes[0].trackID), 1);
    const std::int64_t rate = AudioDecoder::kSampleRate;
    EXPECT_EQ(rms(reader.read(at(0), 2 * rate - 8)), 0.0);
    EXPECT_GT(rms(reader.read(at(2.05), rate / 2)), 0.08);
    EXPECT_EQ(rms(reader.read(at(6.1), rate)), 0.0);
}

TEST_F(CompositionBuilderTest, MissingOptionalFilesAreLeftOutWithAWarning) {
    fixture.project.media.camera = QStringLiteral("camera.mov");
    fixture.project.media.microphone = QStringLiteral("mic.m4a");
    ASSERT_TRUE(fixture.add(countingVideo("screen-10s.mov", 10), "music.mov")); // video only
    fixture.project.media.music = QStringLiteral("music.mov");
    const BuiltComposition built = buildAt30(fixture);
    EXPECT_FALSE(built.hasCamera);
    EXPECT_EQ(built.composition.track(VideoComposition::kCameraTrackID), nullptr);
    EXPECT_EQ(built.videoComposition.instruction.requiredSourceTrackIDs, std::vector<int>{1});
    EXPECT_EQ(built.warnings, (QStringList{
                                  "The camera file (camera.mov) is missing, so it was left out.",
                                  "The microphone file (mic.m4a) is missing, so it was left out.",
                                  "The music file (music.mov) has no usable audio, so it was left out.",
                              }));
    EXPECT_EQ(built.total, at(10));
}

TEST_F(CompositionBuilderTest, ACameraRecordingBecomesTrackTwo) {
    ASSERT_TRUE(fixture.add(countingVideo("camera-4s.mov", 4), "camera.mov"));
    fixture.project.media.camera = QStringLiteral("camera.mov");
    const BuiltComposition built = buildAt30(fixture);
    EXPECT_TRUE(built.hasCamera);
    EXPECT_TRUE(built.scene.hasCamera);
    EXPECT_EQ(built.videoComposition.instruction.requiredSourceTrackIDs, (std::vector<int>{1, 2}));
    EXPECT_EQ(built.videoComposition.instruction.cameraTrackID, 2);
    const CompositionTrack* camera = built.composition.track(2);
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera->end(), at(10));
    EXPECT_TRUE(camera->segmentAt(at(5))->isEmpty()); // the camera stopped after 4 s
}

TEST_F(CompositionBuilderTest, ACameraThatOverlapsNoKeptPieceIsDroppedWithoutAWarning) {
    // The camera starts 5 s into the take; only the first 2 s are kept, after a title card.
    const QString late = QDir(fixture.folder.path()).filePath("camera.mov");
    ASSERT_TRUE(runFfmpeg({"-itsoffset", "5", "-i", countingVideo("camera-4s.mov", 4), "-c", "copy", late}));
    fixture.project.media.camera = QStringLiteral("camera.mov");
    fixture.project.timeline.trimEnd = 2;
    fixture.project.cards = VideoCards::defaults();
    fixture.project.cards->title.enabled = true;
    const BuiltComposition built = buildAt30(fixture);
    EXPECT_FALSE(built.hasCamera);
    EXPECT_EQ(built.composition.track(VideoComposition::kCameraTrackID), nullptr);
    EXPECT_TRUE(built.warnings.isEmpty()) << built.warnings.join('\n').toStdString();
}

TEST_F(CompositionBuilderTest, TheNarrationChainFallsBackAndKeepsItsWarningsForTheRightCase) {
    ASSERT_TRUE(fixture.add(tone("mic-2s.mov", 2), "mic.mov"));
    const struct {
        bool voiceover;
        std::optional<QString> microphone;
        QStringList warnings;
        std::size_t narrationLanes;
    } cases[] = {
        // The voiceover is missing: its warning, then the microphone plays.
        {true,
         QStringLiteral("mic.mov"),
         {"The voiceover file (voice.mov) is missing, so it was left out."},
         1},
        // The enhanced microphone fails silently while there is a microphone file.
        {false, QStringLiteral("mic.mov"), {}, 1},
        // Without a microphone file its warning shows.
        {false,
         std::nullopt,
         {"The enhanced microphone file (clean.mov) is missing, so it was left out."},
         0},
    };
    for (const auto& c : cases) {
        fixture.project.audio.useVoiceover = c.voiceover;
        fixture.project.media.voiceover = QStringLiteral("voice.mov");
        fixture.project.media.microphoneEnhanced = QStringLiteral("clean.mov");
        fixture.project.media.microphone = c.microphone;
        const BuiltComposition built = buildAt30(fixture);
        EXPECT_EQ(built.warnings, c.warnings);
        EXPECT_EQ(built.audioLanes.size(), c.narrationLanes);
    }
}

TEST_F(CompositionBuilderTest, AScreenRecordingThatCannotBeUsedFailsTheBuild) {
    const auto failure = [&]() -> std::optional<VistrelError> {
        try {
            buildAt30(fixture);
        } catch (const VistrelError& error) {
            return error;
        }
        return std::nullopt;
    };
    fixture.project.media.screen = QStringLiteral("absent.mov");
    ASSERT_TRUE(failure());
    EXPECT_EQ(failure()->description(), "The media file absent.mov is missing from the project.");

    ASSERT_TRUE(fixture.add(tone("only-sound.mov", 1), "sound.mov"));
    fixture.project.media.screen = QStringLiteral("sound.mov");
    ASSERT_TRUE(failure());
    EXPECT_EQ(failure()->description(), "The media file screen video track is missing from the project.");
}

TEST_F(CompositionBuilderTest, NoPiecesGiveAnEmptyComposition) {
    fixture.project.sourceDuration = 0;
    fixture.project.cards = VideoCards::defaults();
    fixture.project.cards->title.enabled = true;
    const BuiltComposition built = buildAt30(fixture);
    EXPECT_EQ(built.total, MediaTime());
    EXPECT_EQ(built.composition.track(1)->end(), MediaTime());
}
