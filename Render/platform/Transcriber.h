#pragma once

#include "VistrelCore/project/Transcript.h"
#include "VistrelCore/support/UserFacingError.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stop_token>
#include <vector>

namespace vistrel {

// Turns speech into timed words on this computer. Implementations are thread-safe: each call
// works on its own decoder.
class Transcriber {
public:
    // The sample rate of the audio handed to recognize(): one channel of floats in -1...1.
    static constexpr int kSampleRate = 16'000;

    class Failure : public UserFacingError {
    public:
        using UserFacingError::UserFacingError;
        static Failure unavailable();
        static Failure timedOut();
        static Failure noAudio();
    };

    using Progress = std::function<void(double)>;

    virtual ~Transcriber() = default;

    // The recogniser's name as the user sees it ("Transcribed 12 words with <engine>.").
    virtual QString engine() const = 0;
    // The language (a locale identifier such as "en-US") used for a request in `requested`.
    virtual QString language(const QLocale& requested) const = 0;
    // The words of `samples`, timed in seconds from the first sample, in spoken order. Progress
    // (0...1) is reported from the calling thread; a stop request ends the call with
    // CancellationError. Throws Failure.
    virtual std::vector<Transcript::Word> recognize(std::span<const float> samples, const QString& language,
                                                    const Progress& progress, std::stop_token stop) = 0;

    // The system's recogniser (PocketSphinx, English), or nullptr when its model is missing.
    static std::shared_ptr<Transcriber> system();

    // Why the transcript is not in the requested language: nothing when `requested` names no
    // language or the same one as `language`.
    static std::optional<QString> fallbackNote(const QString& language, const QLocale& requested);
};

} // namespace vistrel
