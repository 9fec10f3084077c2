#include "Render/recording/RecordingFinalization.h"

#include "Render/media/MediaError.h"
#include "Render/media/MediaInfo.h"
#include "Render/vision/ScreenChanges.h"
#include "Render/vision/ScreenFrameReader.h"

namespace vistrel {

RecordingFinalizer::ScreenMeasurement measureScreenRecording(const QString& path) {
    const MediaInfo info = MediaInfo::probe(path);
    RecordingFinalizer::ScreenMeasurement measurement;
    MediaTime end;
    for (const MediaInfo::Track& track : info.tracks)
        end = std::max(end, track.timeRange.end());
    measurement.durationSeconds = end.seconds();
    const auto videoTracks = info.tracksOf(MediaKind::video);
    if (!videoTracks.empty()) measurement.pixelSize = videoTracks.front().naturalSize;
    return measurement;
}

void finalizeRecording(const ProjectPackage& package, Project& project, const InputLog& log,
                       StopMethod stop) {
    // What the picture shows of the typing and the clicks goes into the log before the zooms
    // are planned from it; a screen file that can't be read leaves the log as recorded (and
    // fails the measuring below).
    InputLog read = log;
    try {
        ScreenFrameReader frames(package.fileURL(project.media.screen));
        ScreenChanges::read(read, [&](double seconds) { return frames(seconds); });
    } catch (const MediaError&) {
    }
    RecordingFinalizer::finalize(package, project, read, stop, measureScreenRecording);
}

} // namespace vistrel
