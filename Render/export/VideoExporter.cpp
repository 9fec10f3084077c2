#include "Render/export/VideoExporter.h"

#include "Render/audio/AudioMixer.h"
#include "Render/audio/TruePeakLimiter.h"
#include "Render/composition/AudioMixBuild.h"
#include "Render/composition/CompositionBuilder.h"
#include "Render/export/MovieFrames.h"
#include "VistrelCore/support/CancellationError.h"

#include <algorithm>
#include <chrono>
#include <optional>

namespace vistrel::Exporter {
namespace {

// One AAC frame of sound at a time.
constexpr std::int64_t kAudioChunk = 1024;
// The sound is kept this far ahead of the pictures, so the file interleaves closely.
constexpr std::int64_t kAudioLead = AudioMixer::kSampleRate / 2;
constexpr auto kProgressInterval = std::chrono::milliseconds(200);

void throwIfStopped(const std::stop_token& stop) {
    if (stop.stop_requested()) throw CancellationError();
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
    MovieFrames frames(project, package, settings, span);
    throwIfStopped(stop);
    BuiltComposition& built = frames.built();
    const std::optional<AudioMix> mix = CompositionBuilder::buildAudioMix(built, project);

    MediaWriter::Settings output;
    output.container = settings.format == ExportSettings::Format::mov ? MediaWriter::Container::quickTime
                                                                      : MediaWriter::Container::mp4;
    output.video = frames.video();
    if (mix) output.audio = MediaWriter::AudioSettings{};
    output.metadata = movieMetadata(project);
    MediaWriter writer(path, output);

    // Decoding (the compositor's feeder), drawing and converting for the encoder (its thread
    // pool) and encoding (here and in the encoder's own threads) all run at once; frames arrive
    // in order. A span's file starts at its first frame.
    const MediaTime start = frames.fileStart();
    std::optional<AudioMixer> mixer;
    std::optional<AudioFeed> audio;
    if (mix) {
        mixer.emplace(built.composition, *mix);
        audio.emplace(writer, *mixer, start.ticks() * AudioDecoder::kSamplesPerTick,
                      frames.soundEnd().ticks() * AudioDecoder::kSamplesPerTick);
    }

    frames.startDrawing();
    std::stop_callback cancelRendering(stop, [&frames] { frames.cancel(); });

    auto lastReport = std::chrono::steady_clock::now();
    std::size_t written = 0;
    while (std::optional<ComposedFrame> frame = frames.next()) {
        throwIfStopped(stop);
        if (audio) audio->writeUntil(frame->time.ticks() * AudioDecoder::kSamplesPerTick + kAudioLead);
        writer.writeVideoFrame(frame->picture, frame->time - start);
        ++written;
        const auto now = std::chrono::steady_clock::now();
        if (now - lastReport >= kProgressInterval) {
            progress.report(double(written) / double(frames.count()));
            lastReport = now;
        }
    }
    // A stop that cancelled the compositor ends its frames early.
    throwIfStopped(stop);
    if (audio) audio->writeAll();
    writer.finish();
    progress.report(ExportProgress::maxWhileRendering);

    std::vector<QString> warnings = frames.plan().notes;
    for (const QString& warning : built.warnings)
        warnings.push_back(warning);
    return warnings;
}

} // namespace vistrel::Exporter
