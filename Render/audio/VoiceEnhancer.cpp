#include "Render/audio/VoiceEnhancer.h"

#include "Render/audio/AudioFilterChain.h"
#include "Render/media/AudioDecoder.h"
#include "Render/media/MediaError.h"
#include "Render/media/MediaInfo.h"
#include "Render/media/MediaWriter.h"
#include "VistrelCore/support/CancellationError.h"
#include "VistrelCore/support/PartialFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vistrel::VoiceEnhancer {
namespace {

constexpr std::int64_t kChunkFrames = AudioDecoder::kSampleRate; // one second
// Encoders pad and trim a little at the ends; more than half a second missing is a damaged file.
constexpr std::int64_t kShortfallFrames = AudioDecoder::kSampleRate / 2;

// Removes the unfinished file unless it was moved into place.
struct RemovedUnlessKept {
    QString path;
    ~RemovedUnlessKept() {
        if (!path.isEmpty()) QFile::remove(path);
    }
};

constexpr std::size_t kNormalizeFrames = 8192;

} // namespace

double normalizingGain(double peak) {
    return peak > 0 && std::isfinite(peak) ? std::min(maximumGain, targetPeak / peak) : 1.0;
}

void enhance(const QString& input, const QString& output, const std::function<void(double)>& progress,
             std::stop_token stop) {
    const std::vector<MediaInfo::Track> tracks = MediaInfo::probe(input).tracksOf(MediaKind::audio);
    if (tracks.empty()) throw MediaError(QStringLiteral("The narration has no sound to enhance."));
    const MediaInfo::Track& track = tracks.front();
    const std::int64_t total = track.timeRange.duration.ticks() * AudioDecoder::kSamplesPerTick;

    AudioDecoder decoder(input, track.streamIndex, 1);
    AudioFilterChain chain(filterChain, 1, QStringLiteral("Enhancing the voice failed"));
    // The filtered sound waits beside the output (the user's own folder, a private file) until
    // its peak is known.
    QTemporaryFile rendered(QFileInfo(output).dir().filePath(QStringLiteral(".XXXXXX-voice.f32")));
    if (!rendered.open()) throw MediaError(QStringLiteral("The enhanced voice couldn't be saved."));
    float peak = 0;
    const auto keep = [&rendered, &peak](const std::vector<float>& samples) {
        for (const float s : samples)
            if (std::isfinite(s)) peak = std::max(peak, std::abs(s));
        const auto bytes = qint64(samples.size() * sizeof(float));
        if (rendered.write(reinterpret_cast<const char*>(samples.data()), bytes) != bytes)
            throw MediaError(QStringLiteral("The enhanced voice couldn't be saved."));
    };

    std::vector<float> filtered;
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
        filtered.clear();
        chain.pull(filtered);
        keep(filtered);
        if (progress) progress(0.9 * double(done + count) / double(total));
    }
    chain.finish();
    filtered.clear();
    chain.pull(filtered);
    keep(filtered);

    MediaWriter::Settings settings;
    settings.container = MediaWriter::Container::m4a;
    settings.audio = MediaWriter::AudioSettings{1, bitRate};
    // Made only now that there is something to write, under a name of its own beside the output.
    RemovedUnlessKept partial{PartialFile::createBeside(QFileInfo(output).absoluteFilePath())};
    MediaWriter writer(partial.path, settings);
    const float gain = float(normalizingGain(peak));
    rendered.seek(0);
    std::vector<float> chunk(kNormalizeFrames);
    for (;;) {
        if (stop.stop_requested()) throw CancellationError();
        const qint64 got = rendered.read(reinterpret_cast<char*>(chunk.data()), qint64(chunk.size() * sizeof(float)));
        if (got <= 0) break;
        chunk.resize(std::size_t(got) / sizeof(float));
        for (float& s : chunk) s = std::isfinite(s) ? std::clamp(s * gain, -1.0f, 1.0f) : 0.0f;
        writer.writeAudio(chunk);
        chunk.resize(kNormalizeFrames);
    }
    writer.finish();
    if (stop.stop_requested()) throw CancellationError();

    // Replaced only now, whole, in one step.
    if (std::rename(QFile::encodeName(partial.path).constData(), QFile::encodeName(output).constData()) != 0)
        throw MediaError(QStringLiteral("The enhanced voice couldn't be saved."));
    partial.path.clear();
    if (progress) progress(1);
}

} // namespace vistrel::VoiceEnhancer
