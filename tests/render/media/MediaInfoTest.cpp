#include "Render/media/MediaInfo.h"
#include "Render/media/MediaError.h"

#include "render/support/MediaFixtures.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

using namespace vistrel;
using namespace vistrel::testing;

namespace {

MediaTime seconds(double s) {
    return *MediaTime::fromSeconds(s);
}

} // namespace

TEST(MediaInfo, ProbesVideoAndAudioTracksWithTheirRanges) {
    SKIP_WITHOUT_FFMPEG();
    const QString video = countingVideo("probe-video.mov", 2);
    const QString withSound = QDir(fixtureFolder()).filePath("probe-av.mov");
    // The display matrix of a phone held upright: turn the picture 90° clockwise to show it.
    ASSERT_TRUE(runFfmpeg({"-i", video, "-f", "lavfi", "-i", "sine=duration=2", "-c:v", "copy", "-c:a",
                           "pcm_s16le", "-metadata:s:v:0", "rotate=270", withSound}));

    const MediaInfo info = MediaInfo::probe(withSound);
    ASSERT_EQ(info.tracks.size(), 2u);
    const MediaInfo::Track picture = info.tracksOf(MediaKind::video).at(0);
    EXPECT_EQ(picture.streamIndex, 0);
    EXPECT_EQ(picture.timeRange, (MediaTimeRange{seconds(0), seconds(2)}));
    EXPECT_EQ(picture.minFrameDuration, seconds(1.0 / 30));
    EXPECT_EQ(picture.naturalSize, QSize(320, 180));
    EXPECT_EQ(picture.rotationDegrees, 90);

    const MediaInfo::Track sound = info.tracksOf(MediaKind::audio).at(0);
    EXPECT_EQ(sound.streamIndex, 1);
    EXPECT_EQ(sound.timeRange, (MediaTimeRange{seconds(0), seconds(2)}));
    EXPECT_EQ(sound.sampleRate, 44100);
    EXPECT_EQ(sound.channels, 1);
}

TEST(MediaInfo, ATrackThatStartsLateKeepsItsStartOnTheFilesTimeLine) {
    SKIP_WITHOUT_FFMPEG();
    const MediaInfo info = MediaInfo::probe(tone("late-tone.mov", 4, 3));
    ASSERT_EQ(info.tracks.size(), 1u);
    EXPECT_EQ(info.tracks[0].timeRange, (MediaTimeRange{seconds(3), seconds(4)}));
}

TEST(MediaInfo, FilesThatAreNoMediaFailWithTheirName) {
    const QString folder = fixtureFolder();
    const QString text = QDir(folder).filePath("notes.mov");
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a movie");
    file.close();
    for (const QString& path : {text, QDir(folder).filePath("absent.mov")}) {
        try {
            MediaInfo::probe(path);
            ADD_FAILURE() << "probing " << path.toStdString() << " should fail";
        } catch (const MediaError& error) {
            EXPECT_TRUE(error.description().contains(QFileInfo(path).fileName())) << error.what();
        }
    }
}
