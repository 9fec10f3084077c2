#include "Render/sample/SampleVideo.h"

#include "Render/media/MediaWriter.h"
#include "Render/sample/SampleFrame.h"
#include "VistrelCore/library/PresetStore.h"
#include "VistrelCore/project/ProjectStore.h"
#include "VistrelCore/recording/SampleProject.h"
#include "VistrelCore/recording/SampleRecording.h"

namespace vistrel {

void writeSampleVideo(const QString& path) {
    using namespace SampleRecording;
    MediaWriter::Settings settings;
    settings.container = MediaWriter::Container::quickTime;
    settings.video = MediaWriter::VideoSettings{.width = kPixelWidth,
                                                .height = kPixelHeight,
                                                .codec = MediaWriter::VideoCodec::h264,
                                                .frameRate = kFrameRate};
    MediaWriter writer(path, settings);

    // One picture drawn over and over: every frame overwrites all of it.
    QImage frame(kPixelWidth, kPixelHeight, QImage::Format_ARGB32_Premultiplied);
    constexpr std::int64_t ticksPerFrame = MediaTime::kTicksPerSecond / kFrameRate;
    for (int i = 0; i < kFrameCount; ++i) {
        drawSampleFrame(double(i) / kFrameRate, frame);
        writer.writeVideoFrame(frame, MediaTime::fromTicks(i * ticksPerFrame));
    }
    writer.finish();
}

ProjectPackage createSampleProject(const QString& projectsFolder, const RecordingPreset& preset) {
    return SampleProject::create(projectsFolder, preset, writeSampleVideo);
}

ProjectPackage createSampleProject() {
    return createSampleProject(ProjectStore::projectsRoot(), PresetStore().defaultPreset());
}

} // namespace vistrel
