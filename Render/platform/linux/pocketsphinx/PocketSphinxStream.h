#pragma once

#include "Render/platform/SpeechStream.h"
#include "Render/platform/linux/pocketsphinx/PocketSphinxSetup.h"

namespace vistrel {

// Live recognition with PocketSphinx's US English language model and its voice activity
// detection: an utterance ends once speech has been followed by the detector's silence.
class PocketSphinxStream final : public SpeechStream {
public:
    static inline const QString kModelFolder = QStringLiteral("/usr/share/pocketsphinx/model/en-us");

    // Nothing when the model's files are missing or the decoder cannot be made.
    static std::unique_ptr<PocketSphinxStream> make(const QString& modelFolder = kModelFolder);
    ~PocketSphinxStream() override;

    void begin() override;
    QString feed(std::span<const float> samples) override;
    bool utteranceEnded() const override;

private:
    explicit PocketSphinxStream(PocketSphinxSetup::Decoder decoder) : decoder_(std::move(decoder)) {}

    PocketSphinxSetup::Decoder decoder_;
    bool inUtterance_ = false;
    bool heardSpeech_ = false;
    bool ended_ = false;
};

} // namespace vistrel
