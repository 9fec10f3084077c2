#pragma once

#include "VistrelCore/support/UserFacingError.h"

#include <QByteArray>
#include <QString>

#include <memory>

#include <exception>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace vistrel {

// Speaks text into audio that is handed back instead of played. Rates are words per minute.
// Implementations are thread-safe; a backend whose engine keeps global state serialises its
// calls itself.
class SpeechSynthesizer {
public:
    enum class VoiceQuality { standard, enhanced, premium };

    struct Voice {
        QString identifier;
        QString name;
        // The language code as the engine spells it, for example "en-gb".
        QString language;
        VoiceQuality quality = VoiceQuality::standard;

        bool operator==(const Voice&) const = default;
    };

    // A stretch of speech: one channel of float samples at `sampleRate`.
    struct Audio {
        int sampleRate = 0;
        std::span<const float> samples;
    };

    // Receives the speech in order as it is made; returning false stops the speech at once.
    using AudioSink = std::function<bool(const Audio&)>;

    // The engine could not speak at all (missing data, a failed call).
    class Failure : public UserFacingError {
    public:
        using UserFacingError::UserFacingError;
    };

    virtual ~SpeechSynthesizer() = default;

    // The process's speech engine (espeak-ng), made on first use.
    static std::shared_ptr<SpeechSynthesizer> system();

    // Every installed voice, in the engine's order.
    virtual std::vector<Voice> voices() = 0;
    // The engine's own choice of voice for a language code such as "en-US", if it has one.
    virtual std::optional<Voice> voice(const QString& language) = 0;

    virtual double defaultWordsPerMinute() const = 0;
    virtual double maximumWordsPerMinute() const = 0;

    // Speaks `text` with the voice of that identifier (the engine's default voice when none is
    // given) on the calling thread, handing the audio to `sink`. Returns once the speech has
    // ended or the sink stopped it; throws Failure.
    virtual void speak(const QString& text, const std::optional<QString>& voiceIdentifier,
                       double wordsPerMinute, const AudioSink& sink) = 0;
};

} // namespace vistrel
