#include "Render/audio/AudioMixer.h"
#include "Render/audio/TempoStretcher.h"
#include "Render/composition/AudioMixBuild.h"

#include "render/support/MediaFixtures.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <cmath>

using namespace vistrel;
using namespace vistrel::testing;
using namespace vistrel::CompositionBuilder;

namespace {

MediaTime at(double seconds) { return *MediaTime::fromSeconds(seconds); }

std::int64_t frameAt(double seconds) { return std::int64_t(std::llround(seconds * AudioMixer::kSampleRate)); }

// A project of 60 s of recording with the stretch 20...28.5 s cut out.
Project projectWithCut() {
    Project project;
    project.sourceDuration = 60;
    project.timeline.cuts = {Cut({20, 28.5}, Cut::Reason::manual)};
    return project;
}

Transcript::Word word(double start, double end, bool deleted = false) {
    Transcript::Word w(QStringLiteral("word"), start, end);
    w.deleted = deleted;
    return w;
}

// Zero crossings a second of the first channel of interleaved stereo samples.
double crossingsPerSecond(const std::vector<float>& stereo) {
    int crossings = 0;
    for (std::size_t i = 2; i < stereo.size(); i += 2)
        if ((stereo[i - 2] < 0) != (stereo[i] < 0)) ++crossings;
    return crossings / (double(stereo.size() / 2) / AudioMixer::kSampleRate);
}

CompositionSources::SourceTrack toneTrack(const QString& name, double seconds) {
    const QFileInfo file(tone(name, seconds));
    QStringList warnings;
    const auto tracks = CompositionSources::load(file.fileName(), QStringLiteral("music"), MediaKind::audio,
                                                 file.absolutePath(), warnings);
    return tracks.empty() ? CompositionSources::SourceTrack{} : tracks.front();
}

} // namespace

TEST(AudioMixEnvelope, RampsHoldTheirEndAndTheLaterRampDecides) {
    const VolumeEnvelope dips = laneEnvelope(1, {31.5, 0.2});
    const VolumeEnvelope ducked = musicEnvelope(0.25f, {{1.0, 2.8}});
    const struct {
        const VolumeEnvelope& envelope;
        double t;
        float gain;
    } cases[] = {
        {dips, 31.0, 1},   {dips, 31.15, 1},   {dips, 31.325, 0.5f}, {dips, 31.5, 0},
        {dips, 31.675, 0.5f}, {dips, 31.85, 1}, {dips, 40, 1},
        // A join at 0.2 s: the fade-out from 0 overlaps the fade-in from 0.2 s, which wins.
        {dips, 0, 1},      {dips, 0.1, 1 - 0.1f / 0.35f}, {dips, 0.2, 0}, {dips, 0.55, 1},
        // Ducked to 30 % of the music volume between the ramps.
        {ducked, 0.69, 0.25f}, {ducked, 0.85, 0.1625f}, {ducked, 1.0, 0.075f}, {ducked, 2.8, 0.075f},
        {ducked, 2.95, 0.1625f}, {ducked, 3.1, 0.25f},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.envelope.at(c.t), c.gain, 1e-5) << "at " << c.t;
    EXPECT_EQ(laneEnvelope(0.8f, {}).ramps().size(), 0u);
}

TEST(AudioMixBuild, FadeJoinsDipWhereTheyAreKept) {
    Project project = projectWithCut();
    project.timeline.joins = {JoinPoint(10, JoinPoint::Transition::fade), JoinPoint(15, JoinPoint::Transition::cut),
                              JoinPoint(25, JoinPoint::Transition::fade), JoinPoint(40, JoinPoint::Transition::fade)};
    EXPECT_EQ(outputTimes(fadeJoins(project.timeline.joins), project.timeMap()), (std::vector<double>{10, 31.5}));
}

TEST(AudioMixBuild, SpeechSpansMergeCloseWordsAndSkipWhatIsNotSpoken) {
    const Project project = projectWithCut();
    const TimeMap map = project.timeMap();
    const struct {
        const char* name;
        std::vector<Transcript::Word> words;
        std::vector<SpeechSpan> spans;
    } cases[] = {
        {"gap under a second merges", {word(2.3, 2.8), word(1.0, 1.4)}, {{1.0, 2.8}}},
        {"gap of exactly a second splits", {word(1.0, 1.5), word(2.5, 3.0)}, {{1.0, 1.5}, {2.5, 3.0}}},
        {"deleted words are silent", {word(1.0, 2.0, true)}, {}},
        {"a word starting in a cut is skipped", {word(21, 22)}, {}},
        {"a word ending in a cut ends at its start", {word(19, 21)}, {{19, 19}}},
        {"words after the cut move back", {word(30, 31)}, {{21.5, 22.5}}},
    };
    for (const auto& c : cases) EXPECT_EQ(speechSpans(c.words, map), c.spans) << c.name;

    // Only spans longer than the ramp duck the music.
    EXPECT_TRUE(musicEnvelope(0.25f, {{5, 5.25}}).isConstant());
    EXPECT_NEAR(musicEnvelope(0.25f, {{0.1, 1}}).ramps().front().start, 0, 1e-12);
}

TEST(AudioMixBuild, MusicIsLaidEndToEndAndCutAtTheEnd) {
    SKIP_WITHOUT_FFMPEG();
    const CompositionSources::SourceTrack music = toneTrack(QStringLiteral("music-10s.mov"), 10);
    ASSERT_FALSE(music.ref.path.isEmpty());
    const struct {
        double total;
        std::vector<std::pair<double, double>> pieces; // output start, length
    } cases[] = {{25, {{0, 10}, {10, 10}, {20, 5}}}, {4, {{0, 4}}}, {0, {}}};
    for (const auto& c : cases) {
        Composition composition;
        QStringList warnings;
        const auto id = addMusicLane(composition, {music}, at(c.total), warnings);
        ASSERT_TRUE(id);
        std::vector<std::pair<double, double>> pieces;
        for (const CompositionSegment& segment : composition.track(*id)->segments()) {
            EXPECT_EQ(segment.sourceRange.start, music.range.start);
            pieces.emplace_back(segment.outputRange.start.seconds(), segment.outputRange.duration.seconds());
        }
        EXPECT_EQ(pieces, c.pieces) << "total " << c.total;
        EXPECT_TRUE(warnings.isEmpty());
    }
    Composition composition;
    QStringList warnings;
    EXPECT_FALSE(addMusicLane(composition, {}, at(5), warnings));
}

TEST(AudioMixBuild, NoLaneNoMusicAndNoEffectsMakeNoMix) {
    BuiltComposition built;
    built.total = at(5);
    EXPECT_FALSE(buildAudioMix(built, Project()));
}

TEST(AudioMixer, MusicLoopsToTheEditLengthAtItsVolume) {
    SKIP_WITHOUT_FFMPEG();
    BuiltComposition built;
    built.total = at(25);
    built.music = {toneTrack(QStringLiteral("music-10s.mov"), 10)};
    ASSERT_FALSE(built.music.front().ref.path.isEmpty());
    Project project;
    project.audio.musicVolume = 0.5;
    const auto mix = buildAudioMix(built, project);
    ASSERT_TRUE(mix);
    ASSERT_EQ(mix->inputs.size(), 1u);

    AudioMixer mixer(built.composition, *mix);
    const double loud = rms(mixer.read(frameAt(2), frameAt(0.5)));
    EXPECT_GT(loud, 0.02);
    for (const double second : {12.0, 22.0, 24.4})
        EXPECT_NEAR(rms(mixer.read(frameAt(second), frameAt(0.5))), loud, loud * 0.05) << second;
    EXPECT_EQ(rms(mixer.read(frameAt(25), frameAt(0.5))), 0);

    // Twice the volume is twice the level: no normalising.
    project.audio.musicVolume = 1.0;
    BuiltComposition again = built;
    again.composition = Composition();
    AudioMixer louder(again.composition, *buildAudioMix(again, project));
    EXPECT_NEAR(rms(louder.read(frameAt(2), frameAt(0.5))), 2 * loud, loud * 0.02);
}

TEST(AudioMixer, RetimedSoundKeepsItsPitchAndLength) {
    SKIP_WITHOUT_FFMPEG();
    const CompositionSources::SourceTrack source = toneTrack(QStringLiteral("tone-8s.mov"), 8);
    ASSERT_FALSE(source.ref.path.isEmpty());
    for (const double speed : {2.0, 0.5, 0.25, 4.0}) {
        Composition composition;
        CompositionTrack& track = *composition.addTrack(MediaKind::audio, 0);
        track.insertTimeRange({source.range.start, at(2)}, source.ref, MediaTime());
        track.scaleTimeRange({MediaTime(), at(2)}, at(2 / speed));
        AudioMix mix{{{track.trackID(), VolumeEnvelope(1)}}};
        AudioMixer mixer(composition, mix);

        const double length = 2 / speed;
        std::vector<float> all;
        // Small reads in order, as an export makes them.
        for (std::int64_t first = 0; first < frameAt(length); first += 1024) {
            const std::vector<float> chunk = mixer.read(first, 1024);
            all.insert(all.end(), chunk.begin(), chunk.end());
        }
        const std::vector<float> middle(all.begin() + frameAt(length * 0.25) * 2,
                                        all.begin() + frameAt(length * 0.75) * 2);
        EXPECT_NEAR(crossingsPerSecond(middle), 880, 30) << "speed " << speed;
        EXPECT_GT(rms(middle), 0.05) << "speed " << speed;
        EXPECT_EQ(rms(mixer.read(frameAt(length) + 8, 4800)), 0) << "speed " << speed;
    }
}

TEST(TempoStretcher, SlowAndFastTemposAreChainedWithinHalfAndDouble) {
    const struct {
        double tempo;
        std::vector<double> stages;
    } cases[] = {{1, {1}},           {0.25, {0.5, 0.5}}, {0.3, {0.5, 0.6}}, {4, {2, 2}},
                 {8, {2, 2, 2}},     {1e9, {2, 2, 2, 2, 2, 2}}, {0, {1}}, {NAN, {1}}};
    for (const auto& c : cases) {
        const std::vector<double> stages = TempoStretcher::stages(c.tempo);
        ASSERT_EQ(stages.size(), c.stages.size()) << c.tempo;
        for (std::size_t i = 0; i < stages.size(); ++i) EXPECT_NEAR(stages[i], c.stages[i], 1e-12) << c.tempo;
    }
}
