#include "Render/audio/VoiceEnhancer.h"

#include "Render/audio/AudioFilterChain.h"
#include "Render/media/AudioDecoder.h"
#include "Render/media/MediaError.h"
#include "Render/media/MediaInfo.h"
#include "Render/media/MediaWriter.h"
#include "VistrelCore/support/CancellationError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>

namespace vistrel::VoiceEnhancer {
namespace {

constexpr std::int64_t kChunkFrames = AudioDecoder::kSampleRate; // one second

// Removes the unfinished file unless it was moved into place.
struct PartialFile {
    QString path;
    ~PartialFile() {
        if (!path.isEmpty()) QFile::remove(path);
    }
};

} // namespace

void enhance(const QString& input, const QString& output, const std::function<void(double)>& progress,
             std::stop_token stop) {
    const std::vector<MediaInfo::Track> tracks = MediaInfo::probe(input).tracksOf(MediaKind::audio);
    if (tracks.empty()) throw MediaError(QStringLiteral("The narration has no sound to enhance."));
    const MediaInfo::Track& track = tracks.front();
    const std::int64_t total = track.timeRange.duration.ticks() * AudioDecoder::kSamplesPerTick;

    AudioDecoder decoder(input, track.streamIndex, 1);
    AudioFilterChain chain(filterChain, 1, QStringLiteral("Enhancing the voice failed"));
    PartialFile partial{QFileInfo(output).dir().filePath(QStringLiteral(".") + QFileInfo(output).fileName() +
                                                         QStringLiteral(".partial.m4a"))};
    MediaWriter::Settings settings;
    settings.container = MediaWriter::Container::m4a;
    settings.audio = MediaWriter::AudioSettings{1, std::nullopt};
    MediaWriter writer(partial.path, settings);

    std::vector<float> filtered;
    for (std::int64_t done = 0; done < total; done += kChunkFrames) {
        if (stop.stop_requested()) throw CancellationError();
        const std::int64_t count = std::min(kChunkFrames, total - done);
        const MediaTime at = track.timeRange.start + MediaTime::fromTicks(done / AudioDecoder::kSamplesPerTick);
        chain.push(decoder.read(at, count));
        filtered.clear();
        chain.pull(filtered);
        writer.writeAudio(filtered);
        if (progress) progress(double(done + count) / double(total));
    }
    chain.finish();
    filtered.clear();
    chain.pull(filtered);
    writer.writeAudio(filtered);
    writer.finish();
    if (stop.stop_requested()) throw CancellationError();

    // Replaced only now, whole, in one step.
    if (std::rename(QFile::encodeName(partial.path).constData(), QFile::encodeName(output).constData()) != 0)
        throw MediaError(QStringLiteral("The enhanced voice couldn't be saved."));
    partial.path.clear();
    if (progress) progress(1);
}

} // namespace vistrel::VoiceEnhancer
