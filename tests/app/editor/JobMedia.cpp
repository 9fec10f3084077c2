#include "JobMedia.h"

#include "Render/media/MediaWriter.h"
#include "Render/platform/linux/espeak/EspeakSpeechSynthesizer.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace vistrel::JobMedia {

std::vector<float> spokenWord(const QString& word) {
    EspeakSpeechSynthesizer speech;
    std::vector<float> raw;
    int rate = 0;
    speech.speak(word, std::nullopt, speech.defaultWordsPerMinute(),
                 [&](const SpeechSynthesizer::Audio& audio) {
                     rate = audio.sampleRate;
                     raw.insert(raw.end(), audio.samples.begin(), audio.samples.end());
                     return true;
                 });
    if (raw.empty() || rate <= 0) return {};
    // Linear resampling is plenty for a recogniser's test input.
    std::vector<float> samples(std::size_t(double(raw.size()) * kSampleRate / rate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double at = double(i) * rate / kSampleRate;
        const std::size_t left = std::min(raw.size() - 1, std::size_t(at));
        const std::size_t right = std::min(raw.size() - 1, left + 1);
        const double f = at - double(left);
        samples[i] = float(raw[left] * (1 - f) + raw[right] * f);
    }
    const auto loud = [](float s) { return std::abs(s) > 0.02f; };
    const auto first = std::find_if(samples.begin(), samples.end(), loud);
    const auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base();
    return first < last ? std::vector<float>(first, last) : std::vector<float>{};
}

void writeNarration(const QString& path, const std::vector<float>& samples) {
    MediaWriter::Settings settings;
    settings.container = MediaWriter::Container::m4a;
    settings.audio = MediaWriter::AudioSettings{.channels = 1};
    MediaWriter writer(path, settings);
    writer.writeAudio(std::span(samples));
    writer.finish();
}

void writeVideo(const QString& path, int width, int height, int fps, int frameCount,
                const std::function<QImage(int index)>& frame) {
    MediaWriter::Settings settings;
    settings.video = MediaWriter::VideoSettings{.width = width, .height = height, .frameRate = fps};
    MediaWriter writer(path, settings);
    for (int i = 0; i < frameCount; ++i)
        writer.writeVideoFrame(frame(i),
                               MediaTime::fromTicks(std::int64_t(i) * MediaTime::kTicksPerSecond / fps));
    writer.finish();
}

} // namespace vistrel::JobMedia
