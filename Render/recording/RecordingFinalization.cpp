#include "Render/recording/RecordingFinalization.h"

#include "Render/media/MediaError.h"
#include "Render/media/MediaInfo.h"
#include "Render/vision/PressText.h"
#include "Render/vision/ScreenChanges.h"
#include "Render/vision/ScreenFrameReader.h"

#include <algorithm>
#include <memory>
#include <thread>

namespace vistrel {

namespace {

constexpr int kReadingThreads = 4;

// `log` with the presses the desktop named nothing for named from the picture, where it can be
// read; as it is where it cannot.
InputLog namedFromPicture(const QString& screen, InputLog log, const std::vector<TimeRange>& unseen) {
    if (std::all_of(log.clicks.begin(), log.clicks.end(), [](const ClickEvent& click) { return PressText::named(click); }))
        return log;
    const std::shared_ptr<TextRecognizer> recognizer = TextRecognizer::system();
    if (!recognizer) return log;
    try {
        ScreenFrameReader frames(screen);
        return PressText::nameFromPicture(log, [&](double seconds) { return frames(seconds); }, *recognizer, unseen);
    } catch (const MediaError&) {
        return log;
    }
}

} // namespace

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

InputLog readScreenChanges(const QString& screen, InputLog log, std::stop_token stop) {
    // A long take reads thousands of frames: a few stretches at once, each with its own decoder,
    // the decoders' threads together no more than one decoder alone would take (and so no more
    // memory for their frames).
    const int cores = std::max(1, int(std::thread::hardware_concurrency()));
    const int stretches = std::clamp(cores / 2, 1, kReadingThreads);
    const ScreenChanges::FrameSource readers =
        [&screen, stop, threads = std::max(1, cores / stretches)]() -> ScreenChanges::FrameAt {
        try {
            auto frames = std::make_shared<ScreenFrameReader>(screen, threads);
            return [frames, stop](double seconds) -> std::optional<QImage> {
                if (stop.stop_requested()) return std::nullopt;
                return (*frames)(seconds);
            };
        } catch (const MediaError&) {
            return nullptr;
        }
    };
    ScreenChanges::read(log, readers, stretches);
    return log;
}

void finalizeRecording(const ProjectPackage& package, Project& project, const InputLog& log, StopMethod stop,
                       ScreenReading reading, const std::vector<TimeRange>& unseen) {
    // What the picture shows of the typing and the clicks goes into the log before the zooms
    // are planned from it; a screen file that can't be read leaves the log as recorded (and
    // fails the measuring below).
    const QString screen = package.fileURL(project.media.screen);
    const InputLog read =
        namedFromPicture(screen, reading == ScreenReading::now ? readScreenChanges(screen, log) : log, unseen);
    RecordingFinalizer::finalize(package, project, read, stop, measureScreenRecording);
}

} // namespace vistrel
