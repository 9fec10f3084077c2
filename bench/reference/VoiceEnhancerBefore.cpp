#include "bench/reference/VoiceEnhancerBefore.h"

#include "Render/audio/AudioFilterChain.h"
#include "Render/audio/VoiceEnhancer.h"
#include "Render/media/AudioDecoder.h"
#include "Render/media/MediaError.h"
#include "Render/media/MediaInfo.h"
#include "Render/media/MediaWriter.h"
#include "VistrelCore/support/PartialFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vistrel::bench {

void enhanceVoiceBefore(const QString& input, const QString& output) {
    constexpr std::int64_t kChunkFrames = AudioDecoder::kSampleRate;
    const MediaInfo::Track track = MediaInfo::probe(input).tracksOf(MediaKind::audio).front();
    const std::int64_t total = track.timeRange.duration.ticks() * AudioDecoder::kSamplesPerTick;
    AudioDecoder decoder(input, track.streamIndex, 1);
    AudioFilterChain chain(VoiceEnhancer::filterChain, 1, QStringLiteral("Enhancing the voice failed"));
    QTemporaryFile rendered(QFileInfo(output).dir().filePath(QStringLiteral(".XXXXXX-voice.f32")));
    if (!rendered.open()) throw MediaError(QStringLiteral("The enhanced voice couldn't be saved."));
    float peak = 0;
    const auto keep = [&](const std::vector<float>& samples) {
        for (const float s : samples)
            if (std::isfinite(s)) peak = std::max(peak, std::abs(s));
        rendered.write(reinterpret_cast<const char*>(samples.data()), qint64(samples.size() * sizeof(float)));
    };
    std::vector<float> filtered;
    for (std::int64_t done = 0; done < total; done += kChunkFrames) {
        const std::int64_t count = std::min(kChunkFrames, total - done);
        chain.push(decoder.read(track.timeRange.start + MediaTime::fromTicks(done / AudioDecoder::kSamplesPerTick), count));
        filtered.clear();
        chain.pull(filtered);
        keep(filtered);
    }
    chain.finish();
    filtered.clear();
    chain.pull(filtered);
    keep(filtered);

    MediaWriter::Settings settings;
    settings.container = MediaWriter::Container::m4a;
    settings.audio = MediaWriter::AudioSettings{1, VoiceEnhancer::bitRate};
    const QString partial = PartialFile::createBeside(QFileInfo(output).absoluteFilePath());
    {
        MediaWriter writer(partial, settings);
        const float gain = peak > 0 ? std::min(16.0f, 0.89f / peak) : 1.0f;
        rendered.seek(0);
        std::vector<float> chunk(8192);
        for (;;) {
            const qint64 got = rendered.read(reinterpret_cast<char*>(chunk.data()), qint64(chunk.size() * sizeof(float)));
            if (got <= 0) break;
            chunk.resize(std::size_t(got) / sizeof(float));
            for (float& s : chunk) s = std::isfinite(s) ? std::clamp(s * gain, -1.0f, 1.0f) : 0.0f;
            writer.writeAudio(chunk);
            chunk.resize(8192);
        }
        writer.finish();
    }
    std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(output).constData());
}

} // namespace vistrel::bench
