#pragma once

#include "Render/platform/SpeechSynthesizer.h"

namespace vistrel {

// Speech through espeak-ng. The engine keeps global state (its voice, rate and callback), so
// every call takes one process-wide lock; speaking is therefore one line at a time across all
// instances. The engine starts on first use; when its voice data is missing it lists no voices
// and speak throws Failure. Voices of the optional MBROLA engine are left out, since they need
// data that espeak-ng does not ship.
class EspeakSpeechSynthesizer final : public SpeechSynthesizer {
public:
    std::vector<Voice> voices() override;
    std::optional<Voice> voice(const QString& language) override;

    // espeak-ng's own normal and fastest rates.
    double defaultWordsPerMinute() const override;
    double maximumWordsPerMinute() const override;

    void speak(const QString& text, const std::optional<QString>& voiceIdentifier, double wordsPerMinute,
               const AudioSink& sink) override;
};

} // namespace vistrel
