#pragma once

#include "Render/platform/SpeechSynthesizer.h"

#include <cmath>
#include <functional>
#include <mutex>

namespace vistrel {

// A speech engine for tests: every line is a 440 Hz tone whose length the test decides,
// delivered in short chunks at `sampleRate`. It records what it was asked to speak.
class FakeSpeechSynthesizer final : public SpeechSynthesizer {
public:
    struct Request {
        QString text;
        std::optional<QString> voiceIdentifier;
        double wordsPerMinute = 0;
    };

    std::vector<Voice> installed;
    // The engine's choice per language code; a code not listed has no voice.
    std::function<std::optional<Voice>(const QString&)> voiceForLanguage = [](const QString&) {
        return std::nullopt;
    };
    // Seconds of speech for a text at a rate: by default 0.05 s a character at the default rate.
    std::function<double(const QString&, double)> speechSeconds = [this](const QString& text, double wpm) {
        return 0.05 * double(text.size()) * defaultWordsPerMinute() / wpm;
    };
    // Called before each chunk is delivered, for example to cancel halfway.
    std::function<void()> beforeChunk;
    int sampleRate = 22'050;
    double maximumRate = 450;

    std::vector<Voice> voices() override { return installed; }
    std::optional<Voice> voice(const QString& language) override { return voiceForLanguage(language); }
    double defaultWordsPerMinute() const override { return 175; }
    double maximumWordsPerMinute() const override { return maximumRate; }

    void speak(const QString& text, const std::optional<QString>& voiceIdentifier, double wordsPerMinute,
               const AudioSink& sink) override {
        {
            const std::scoped_lock held(lock_);
            requests_.push_back({text, voiceIdentifier, wordsPerMinute});
        }
        const auto total = std::size_t(std::llround(speechSeconds(text, wordsPerMinute) * sampleRate));
        std::vector<float> chunk;
        for (std::size_t done = 0; done < total;) {
            chunk.resize(std::min<std::size_t>(1000, total - done));
            for (std::size_t i = 0; i < chunk.size(); ++i)
                chunk[i] = 0.5f * float(std::sin(6.283185307179586 * 440.0 * double(done + i) / sampleRate));
            if (beforeChunk) beforeChunk();
            if (!sink({sampleRate, chunk})) return;
            done += chunk.size();
        }
    }

    std::vector<Request> requests() const {
        const std::scoped_lock held(lock_);
        return requests_;
    }

private:
    mutable std::mutex lock_;
    std::vector<Request> requests_;
};

} // namespace vistrel
