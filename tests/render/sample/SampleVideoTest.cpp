#include "Render/sample/SampleVideo.h"

#include "Render/media/MediaWriter.h"
#include "Render/recording/RecordingFinalization.h"
#include "VistrelCore/library/PresetStore.h"
#include "VistrelCore/project/ProjectStore.h"
#include "tests/render/media/FFprobe.h"

#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vistrel;
using namespace vistrel::testing;

TEST(SampleProjectPackage, HoldsTheSampleVideoAndItsDocuments) {
    if (!hasFfprobeCommand()) GTEST_SKIP() << "ffprobe is not installed";
    QTemporaryDir projects, support;
    const ProjectPackage package =
        createSampleProject(projects.path(), PresetStore(support.path()).defaultPreset());

    const QString screen = package.fileURL("screen.mov");
    const QJsonObject probed = probe(screen, {"-show_entries", "packet=pts_time", "-select_streams", "v"});
    const QJsonObject video = streamOfType(probed, "video");
    EXPECT_EQ(video.value("codec_name").toString(), "h264");
    EXPECT_EQ(video.value("width").toInt(), 1920);
    EXPECT_EQ(video.value("height").toInt(), 1200);
    EXPECT_EQ(video.value("r_frame_rate").toString(), "30/1");
    EXPECT_EQ(video.value("nb_frames").toString(), "360");
    EXPECT_TRUE(streamOfType(probed, "audio").isEmpty());
    EXPECT_EQ(probed.value("format").toObject().value("tags").toObject().value("major_brand").toString(),
              "qt  ");
    double lastFrame = 0;
    for (const QJsonValue& packet : probed.value("packets").toArray())
        lastFrame = std::max(lastFrame, packet.toObject().value("pts_time").toString().toDouble());
    EXPECT_NEAR(lastFrame, 11.967, 0.0005);

    const Project project = package.load();
    EXPECT_EQ(project.name, "Welcome to Vistrel (sample)");
    EXPECT_EQ(project.tags, QStringList{"Sample"});
    EXPECT_EQ(project.meta.chapters.size(), 2u);
    ASSERT_TRUE(project.transcript);
    EXPECT_EQ(project.transcript->words.size(), 21u);
    const InputLog log = package.readInputLog(project);
    EXPECT_EQ(log.clicks.size(), 3u);
    EXPECT_EQ(std::count_if(log.keys.begin(), log.keys.end(), [](const KeyEvent& k) { return k.isTyping; }),
              17);
    EXPECT_EQ(log.keys.back().shortcut, "Ctrl+S");
}

TEST(RecordingFinalization, MeasuresTheScreenFileItFinalizes) {
    QTemporaryDir projects;
    const ProjectPackage package(ProjectStore::createPackage("Take", projects.path()));
    MediaWriter::Settings settings;
    settings.container = MediaWriter::Container::quickTime;
    settings.video = MediaWriter::VideoSettings{.width = 640, .height = 400};
    {
        MediaWriter writer(package.fileURL("screen.mov"), settings);
        QImage frame(640, 400, QImage::Format_RGB32);
        frame.fill(Qt::darkCyan);
        for (int i = 0; i < 15; ++i)
            writer.writeVideoFrame(frame, MediaTime::fromTicks(i * 200));
        writer.finish();
    }
    Project project("Take");
    project.state = RecordingState::recording;
    finalizeRecording(package, project, InputLog::empty, StopMethod::remote);
    EXPECT_NEAR(project.sourceDuration, 0.5, 1e-9);
    EXPECT_EQ(project.capture.pixelWidth, 640);
    EXPECT_EQ(project.capture.pixelHeight, 400);
    EXPECT_EQ(package.load().state, RecordingState::ready);

    QFile::remove(package.fileURL("screen.mov"));
    EXPECT_ANY_THROW(finalizeRecording(package, project, InputLog::empty, StopMethod::remote));
}
