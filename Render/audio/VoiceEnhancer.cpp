#include "Render/audio/VoiceEnhancer.h"

#include "Render/audio/AudioFilterChain.h"
#include "Render/audio/LoudnessMeter.h"
#include "Render/audio/TruePeakLimiter.h"
#include "Render/media/AudioDecoder.h"
#include "Render/media/MediaError.h"
#include "Render/media/MediaInfo.h"
#include "Render/media/MediaWriter.h"
#include "VistrelCore/support/CancellationError.h"
#include "VistrelCore/support/PartialFile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vistrel::VoiceEnhancer {
namespace {

constexpr std::int64_t kChunkFrames = AudioDecoder::kSampleRate; // one second
// Encoders pad and trim a little at the ends; more than half a second missing is a damaged file.
constexpr std::int64_t kShortfallFrames = AudioDecoder::kSampleRate / 2;
// The measuring pass is the lighter one (no limiter, no encoder).
constexpr double kMeasuredShare = 0.4;

// Removes the unfinished file unless it was moved into place.
struct RemovedUnlessKept {
    QString path;
    ~RemovedUnlessKept() {
        if (!path.isEmpty()) QFile::remove(path);
    }
};

// Plays the narration through the filters once, handing the filtered sound to `take` a second
// at a time; `progress` gets the share of the input read.
void filtered(const QString& input, const MediaInfo::Track& track, std::stop_token stop,
              const std::function<void(const std::vector<float>&)>& take, const std::function<void(double)>& progress) {
    const std::int64_t total = track.timeRange.duration.ticks() * AudioDecoder::kSamplesPerTick;
    AudioDecoder decoder(input, track.streamIndex, 1);
    AudioFilterChain chain(filterChain, 1, QStringLiteral("Enhancing the voice failed"));
    std::vector<float> out;
    for (std::int64_t done = 0; done < total; done += kChunkFrames) {
        if (stop.stop_requested()) throw CancellationError();
        const std::int64_t count = std::min(kChunkFrames, total - done);
        const MediaTime at = track.timeRange.start + MediaTime::fromTicks(done / AudioDecoder::kSamplesPerTick);
        chain.push(decoder.read(at, count));
        // A file cut short still names its whole length: its sound stops early. The rest would be
        // silence passed off as the voice, so nothing replaces the old file.
        if (const std::optional<std::int64_t> end = decoder.soundEnd();
            end && *end + kShortfallFrames < at.ticks() * AudioDecoder::kSamplesPerTick + count)
            throw MediaError(QStringLiteral("The narration ends early, as if the file were cut short, so it wasn't "
                                            "enhanced."));
        out.clear();
        chain.pull(out);
        take(out);
        if (progress) progress(double(done + count) / double(total));
    }
    chain.finish();
    out.clear();
    chain.pull(out);
    take(out);
}

} // namespace

double levellingGain(double loudness) {
    return std::isfinite(loudness)
               ? std::min(maximumGain, std::pow(10.0, (targetLoudness - onBothChannels - loudness) / 20))
               : 1.0;
}

void enhance(const QString& input, const QString& output, const std::function<void(double)>& progress,
             std::stop_token stop) {
    const std::vector<MediaInfo::Track> tracks = MediaInfo::probe(input).tracksOf(MediaKind::audio);
    if (tracks.empty()) throw MediaError(QStringLiteral("The narration has no sound to enhance."));
    const MediaInfo::Track& track = tracks.front();
    const auto share = [&progress](double from, double width) -> std::function<void(double)> {
        if (!progress) return {};
        return [&progress, from, width](double fraction) { progress(from + width * fraction); };
    };

    // First pass: the filtered narration's loudness, nothing written.
    LoudnessMeter meter;
    filtered(input, track, stop, [&meter](const std::vector<float>& samples) { meter.push(samples); },
             share(0, kMeasuredShare));
    const float gain = float(levellingGain(meter.integrated()));

    // Second pass: the same sound again, levelled, limited and encoded.
    MediaWriter::Settings settings;
    settings.container = MediaWriter::Container::m4a;
    settings.audio = MediaWriter::AudioSettings{1, bitRate};
    // The package's own file, read whole on this computer: no second pass to move its index.
    settings.indexInFront = false;
    RemovedUnlessKept partial{PartialFile::createBeside(QFileInfo(output).absoluteFilePath())};
    MediaWriter writer(partial.path, settings);
    TruePeakLimiter limiter(kLimiterCeilingBeforeEncoding, AudioDecoder::kSampleRate);
    std::vector<float> levelled, limited;
    filtered(
        input, track, stop,
        [&](const std::vector<float>& samples) {
            levelled.assign(samples.begin(), samples.end());
            for (float& s : levelled) s *= gain;
            limited.clear();
            limiter.push(levelled, limited);
            writer.writeAudio(limited);
        },
        share(kMeasuredShare, 0.95 - kMeasuredShare));
    limited.clear();
    limiter.finish(limited);
    writer.writeAudio(limited);
    writer.finish();
    if (stop.stop_requested()) throw CancellationError();

    // Replaced only now, whole, in one step.
    if (std::rename(QFile::encodeName(partial.path).constData(), QFile::encodeName(output).constData()) != 0)
        throw MediaError(QStringLiteral("The enhanced voice couldn't be saved."));
    partial.path.clear();
    if (progress) progress(1);
}

} // namespace vistrel::VoiceEnhancer
