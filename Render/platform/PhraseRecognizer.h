#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <span>

namespace vistrel {

// Hears which of a few fixed English phrases a short utterance is. The recogniser knows only
// its phrases, so whatever is said comes out as the nearest of them: callers hand it short
// utterances only (a spoken command, not narration). Thread-safe: each call decodes on its own.
class PhraseRecognizer {
public:
    // One channel of floats in -1...1 at this rate.
    static constexpr int kSampleRate = 16'000;

    virtual ~PhraseRecognizer() = default;

    // The phrase heard in `samples`, or none when nothing was recognised.
    virtual std::optional<QString> recognize(std::span<const float> samples) = 0;

    // The system's recogniser for `phrases` (lower-case words and spaces), or nullptr when its
    // English model is missing.
    static std::shared_ptr<PhraseRecognizer> system(const QStringList& phrases);
};

} // namespace vistrel
