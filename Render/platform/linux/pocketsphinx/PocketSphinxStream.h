#pragma once

#include "Render/platform/SpeechStream.h"
#include "Render/platform/linux/pocketsphinx/PocketSphinxSetup.h"

#include <optional>

namespace vistrel {

// Live recognition with PocketSphinx's US English language model and its voice activity
// detection: an utterance ends once speech has been followed by the detector's silence. Expected
// words become a small two-word model of their own, mixed with the general one, so the words of
// a script being read win over words that merely sound alike while speech off the script is
// still heard.
class PocketSphinxStream final : public SpeechStream {
public:
    static inline const QString kModelFolder = QStringLiteral("/usr/share/pocketsphinx/model/en-us");

    // Nothing when the model's files are missing or the decoder cannot be made.
    static std::unique_ptr<PocketSphinxStream> make(const QString& modelFolder = kModelFolder);
    ~PocketSphinxStream() override;

    void begin() override;
    QString feed(std::span<const float> samples) override;
    bool utteranceEnded() const override;
    void expect(const QStringList& words) override;

private:
    explicit PocketSphinxStream(PocketSphinxSetup::Decoder decoder) : decoder_(std::move(decoder)) {}

    // Between utterances: the search over the general model, or over it mixed with the words.
    void applyExpected();

    PocketSphinxSetup::Decoder decoder_;
    std::optional<QStringList> expected_;
    bool inUtterance_ = false;
    bool heardSpeech_ = false;
    bool ended_ = false;
};

} // namespace vistrel
