#include "Render/recording/RecordingFinalization.h"

#include "Render/media/MediaInfo.h"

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
    RecordingFinalizer::finalize(package, project, log, stop, measureScreenRecording);
}

} // namespace vistrel
