#pragma once

// A phrase spoken by espeak-ng in its US English voice at a calm rate, as the recognisers hear
// it: one channel at 16 kHz, and as a WAV file to play into a microphone.

#include "Render/platform/linux/espeak/EspeakSpeechSynthesizer.h"

#include <QFile>

#include <cstdint>
#include <vector>

namespace vistrel::hudtest {

inline std::vector<float> spokenPhrase(const QString& text, int rate = 16'000) {
    EspeakSpeechSynthesizer speech;
    const std::optional<SpeechSynthesizer::Voice> voice = speech.voice(QStringLiteral("en-US"));
    std::vector<float> raw;
    int rawRate = 0;
    speech.speak(text, voice ? std::optional(voice->identifier) : std::nullopt, 140,
                 [&](const SpeechSynthesizer::Audio& audio) {
                     rawRate = audio.sampleRate;
                     raw.insert(raw.end(), audio.samples.begin(), audio.samples.end());
                     return true;
                 });
    std::vector<float> samples;
    if (raw.empty() || rawRate <= 0) return samples;
    // Each new sample is the mean of the old ones it covers, which keeps the speech's
    // upper band from folding back.
    const double step = double(rawRate) / rate;
    for (double at = 0; at + step <= double(raw.size()); at += step) {
        double sum = 0;
        int count = 0;
        for (std::size_t i = std::size_t(at); i < std::size_t(at + step) && i < raw.size(); ++i, ++count) sum += raw[i];
        samples.push_back(count ? float(sum / count) : 0.0f);
    }
    return samples;
}

// 16-bit PCM, one channel.
inline bool writeWave(const QString& path, const std::vector<float>& samples, int rate = 16'000) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const auto u32 = [&file](std::uint32_t v) { file.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&file](std::uint16_t v) { file.write(reinterpret_cast<const char*>(&v), 2); };
    const std::uint32_t bytes = std::uint32_t(samples.size() * 2);
    file.write("RIFF");
    u32(36 + bytes);
    file.write("WAVEfmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(std::uint32_t(rate));
    u32(std::uint32_t(rate * 2));
    u16(2);
    u16(16);
    file.write("data");
    u32(bytes);
    for (const float s : samples) u16(std::uint16_t(std::int16_t(std::clamp(s, -1.0f, 1.0f) * 32767)));
    return file.error() == QFile::NoError;
}

} // namespace vistrel::hudtest
