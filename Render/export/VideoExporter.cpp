#include "Render/export/VideoExporter.h"

#include "Render/audio/AudioMixer.h"
#include "Render/audio/TruePeakLimiter.h"
#include "Render/composition/AudioMixBuild.h"
#include "Render/composition/CompositionBuilder.h"
#include "Render/composition/Compositor.h"
#include "Render/composition/FrameTimes.h"
#include "Render/composition/SceneFrameRenderer.h"
#include "Render/export/ExportError.h"
#include "Render/export/VideoPlan.h"
#include "VistrelCore/support/CancellationError.h"

#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>

namespace vistrel::Exporter {
namespace {

// One AAC frame of sound at a time.
constexpr std::int64_t kAudioChunk = 1024;
// The sound is kept this far ahead of the pictures, so the file interleaves closely.
constexpr std::int64_t kAudioLead = AudioMixer::kSampleRate / 2;
constexpr auto kProgressInterval = std::chrono::milliseconds(200);

// Frames drawn at once. Each drawing holds about four pictures of the output's size (its decoded
// source converted, the frame, the screen picture scaled and the frame's working copies): 33 MB
// at 1080p, 133 MB at 2160p, and each drawing thread keeps the high-water mark of its own malloc
// arena. The encoder takes most of the processor, so past a few drawing threads more only wait
// for it, holding their pictures: two at 1080p and above keep it fed (three took as long or
// longer, 3-10 % more processor time beside other load and 30-50 MiB more at the peak). Two
// also on two cores: one there took longer and no less processor time.
constexpr double kDrawingBudgetBytes = 70.0 * 1024 * 1024;
constexpr double kPicturesPerDrawing = 4;
constexpr int kFewestDrawingThreads = 2;

int drawingThreads(QSize size) {
    const double perDrawing = kPicturesPerDrawing * 4 * double(size.width()) * double(size.height());
    const int withinBudget = int(kDrawingBudgetBytes / std::max(perDrawing, 1.0));
    return std::clamp(withinBudget, kFewestDrawingThreads,
                      std::max(kFewestDrawingThreads, QThread::idealThreadCount()));
}

// The frames to write, and where their sound ends: the whole edit, or the part of it `span`
// covers, whose sound ends where the frame after its last one would start.
struct FramesToWrite {
    FrameTimes times;
    MediaTime end;
};

FramesToWrite framesToWrite(MediaTime total, int fps, const std::optional<ExportSpan>& span) {
    const FrameTimes all = FrameTimes::before(total, fps);
    if (!span) return {all, total};
    const std::int64_t first = std::clamp<std::int64_t>(span->firstFrame, 0, all.size());
    const std::int64_t count = std::clamp<std::int64_t>(span->frameCount, 0, all.size() - first);
    return {FrameTimes::regular(first, count, fps),
            std::min(total, FrameTimes::regular(first + count, 1, fps).at(0))};
}

void throwIfStopped(const std::stop_token& stop) {
    if (stop.stop_requested()) throw CancellationError();
}

MediaWriter::VideoCodec writerCodec(ExportSettings::Codec codec) {
    return codec == ExportSettings::Codec::hevc ? MediaWriter::VideoCodec::hevc
                                                : MediaWriter::VideoCodec::h264;
}

// Feeds the mixed sound to the writer up to a frame of the output, chunk by chunk, through a
// true-peak limiter: the mix's gains and its tracks summed can go over the ceiling, and only such
// peaks are turned down, so the levels stay as the mix sets them.
class AudioFeed {
public:
    // The sound from sample frame `first` (the start of the file) up to `totalFrames`, both
    // counted from the start of the edit.
    AudioFeed(MediaWriter& writer, AudioMixer& mixer, std::int64_t first, std::int64_t totalFrames)
        : writer_(writer), mixer_(mixer),
          limiter_(kLimiterCeilingBeforeEncoding, AudioMixer::kSampleRate, mixer.channels()), total_(totalFrames),
          read_(first) {}

    // `frame` counts from the start of the edit. The limiter holds back its look-ahead (5 ms)
    // until writeAll().
    void writeUntil(std::int64_t frame) {
        frame = std::min(frame, total_);
        while (read_ < frame) {
            const std::int64_t count = std::min(kAudioChunk, total_ - read_);
            limited_.clear();
            limiter_.push(mixer_.read(read_, count), limited_);
            if (!limited_.empty()) writer_.writeAudio(limited_);
            read_ += count;
        }
    }
    void writeAll() {
        writeUntil(total_);
        limited_.clear();
        limiter_.finish(limited_);
        if (!limited_.empty()) writer_.writeAudio(limited_);
    }

private:
    MediaWriter& writer_;
    AudioMixer& mixer_;
    TruePeakLimiter limiter_;
    std::vector<float> limited_;
    std::int64_t total_;
    std::int64_t read_;
};

} // namespace

MediaWriter::Metadata movieMetadata(const Project& project) {
    return {project.meta.title.isEmpty() ? project.name : project.meta.title, project.meta.description};
}

std::vector<QString> exportVideo(const Project& project, const ProjectPackage& package,
                                 const ExportSettings& settings, const QString& path,
                                 ExportProgress& progress, std::stop_token stop, std::optional<ExportSpan> span) {
    const int fps = videoFrameRate(settings);
    const double outputSeconds = project.timeMap().outputDuration();
    if (!std::isfinite(outputSeconds) || outputSeconds < 1.0 / fps) throw ExportError::emptyEdit();

    const VideoPlan plan = planVideo(project, settings);
    const InputLog log = package.loadInputLog(project);
    BuiltComposition built = CompositionBuilder::build(project, package, log, plan.size.width(),
                                                       plan.size.height(), fps, makeSceneFrameRenderer);
    if (built.duration < 1.0 / fps) throw ExportError::emptyEdit();
    throwIfStopped(stop);
    const std::optional<AudioMix> mix = CompositionBuilder::buildAudioMix(built, project);

    MediaWriter::Settings output;
    output.container = settings.format == ExportSettings::Format::mov ? MediaWriter::Container::quickTime
                                                                      : MediaWriter::Container::mp4;
    MediaWriter::VideoSettings video;
    video.width = int(plan.size.width());
    video.height = int(plan.size.height());
    video.codec = writerCodec(plan.codec);
    video.frameRate = fps;
    video.timing = MediaWriter::VideoSettings::Timing::constantRate;
    output.video = video;
    if (mix) output.audio = MediaWriter::AudioSettings{};
    output.metadata = movieMetadata(project);
    MediaWriter writer(path, output);

    // Decoding (the compositor's feeder), drawing and converting for the encoder (its thread
    // pool) and encoding (here and in the encoder's own threads) all run at once; frames arrive
    // in order. A frame waiting for the encoder keeps only its converted picture, under half of
    // its drawing.
    const auto [times, end] = framesToWrite(built.total, fps, span);
    if (times.empty()) throw ExportError::emptyEdit();
    // A span's file starts at its first frame.
    const MediaTime start = times.at(0);

    std::optional<AudioMixer> mixer;
    std::optional<AudioFeed> audio;
    if (mix) {
        mixer.emplace(built.composition, *mix);
        audio.emplace(writer, *mixer, start.ticks() * AudioDecoder::kSamplesPerTick,
                      end.ticks() * AudioDecoder::kSamplesPerTick);
    }

    // Declared in the order they stop, last first: when writing fails, the compositor drops its
    // frames and waits for the drawings still running, the drawing threads end, and only then
    // go the picture buffers those drawings were converted into.
    const EncoderPictureMaker pictures(video);
    QThreadPool drawing;
    drawing.setMaxThreadCount(drawingThreads(plan.size.toSize()));
    Compositor compositor(built.composition, built.videoComposition, &drawing);
    // Frames of the stage, the screen and small overlays are drawn straight into the encoder's
    // pictures; the others are drawn in RGB and converted.
    compositor.start(
        times,
        [&pictures](ComposedFrame& frame) {
            if (frame.picture.isNull()) frame.picture = pictures.make(frame.image);
            frame.image = QImage();
        },
        &pictures);
    std::stop_callback cancelRendering(stop, [&compositor] { compositor.cancelAll(); });

    auto lastReport = std::chrono::steady_clock::now();
    std::size_t written = 0;
    while (std::optional<ComposedFrame> frame = compositor.next()) {
        throwIfStopped(stop);
        if (audio) audio->writeUntil(frame->time.ticks() * AudioDecoder::kSamplesPerTick + kAudioLead);
        writer.writeVideoFrame(frame->picture, frame->time - start);
        ++written;
        const auto now = std::chrono::steady_clock::now();
        if (now - lastReport >= kProgressInterval) {
            progress.report(double(written) / double(times.size()));
            lastReport = now;
        }
    }
    // A stop that cancelled the compositor ends its frames early.
    throwIfStopped(stop);
    if (audio) audio->writeAll();
    writer.finish();
    progress.report(ExportProgress::maxWhileRendering);

    std::vector<QString> warnings = plan.notes;
    for (const QString& warning : built.warnings)
        warnings.push_back(warning);
    return warnings;
}

} // namespace vistrel::Exporter
