#pragma once

#include "Render/platform/PhraseRecognizer.h"
#include "Render/platform/linux/pocketsphinx/PocketSphinxSetup.h"

#include <mutex>

namespace vistrel {

// PocketSphinx with a grammar of the phrases alone and Debian's US English acoustic model. The
// decoder is made at the first recognition and kept for the next ones; recognitions take turns.
class PocketSphinxPhrases : public PhraseRecognizer {
public:
    static inline const QString kModelFolder = QStringLiteral("/usr/share/pocketsphinx/model/en-us");

    // Nothing when the model is missing or a phrase is not lower-case words. A phrase with a word
    // the dictionary lacks makes every recognition answer nothing.
    static std::shared_ptr<PocketSphinxPhrases> make(const QStringList& phrases,
                                                     const QString& modelFolder = kModelFolder);

    std::optional<QString> recognize(std::span<const float> samples) override;

    // The grammar the decoder follows: exactly one of the phrases.
    static QByteArray grammar(const QStringList& phrases);

private:
    PocketSphinxPhrases(QString modelFolder, QByteArray grammar)
        : modelFolder_(std::move(modelFolder)), grammar_(std::move(grammar)) {}
    // The decoder following the grammar, made when there is none; null when it cannot be made.
    ps_decoder_t* decoder();

    QString modelFolder_;
    QByteArray grammar_;
    std::mutex mutex_; // one recognition at a time over the one decoder
    PocketSphinxSetup::Decoder decoder_;
};

} // namespace vistrel
