#pragma once

#include "Render/platform/PhraseRecognizer.h"
#include "Render/platform/linux/pocketsphinx/PocketSphinxSetup.h"

#include <mutex>

namespace vistrel {

// PocketSphinx with a grammar of the phrases and Debian's US English acoustic model. Beside the
// phrases the grammar offers a garbage model, any run of single sounds, each heavily penalised:
// what is clearly one of the phrases is heard as it, anything else ("next slide", "yes") falls to
// the garbage and is heard as nothing. The decoder is made at the first recognition and kept for
// the next ones; recognitions take turns.
class PocketSphinxPhrases : public PhraseRecognizer {
public:
    static inline const QString kModelFolder = QStringLiteral("/usr/share/pocketsphinx/model/en-us");

    // Nothing when the model is missing or a phrase is not lower-case words. A phrase with a word
    // the dictionary lacks makes every recognition answer nothing.
    static std::shared_ptr<PocketSphinxPhrases> make(const QStringList& phrases,
                                                     const QString& modelFolder = kModelFolder);

    std::optional<QString> recognize(std::span<const float> samples) override;

    // The weight of each sound of the garbage model: low enough that spoken phrases win, high
    // enough that other words never do (measured with synthetic speech at 140 and 175 words a
    // minute, where 1e-10 to 1e-14 all tell them apart).
    static constexpr const char* kGarbageWeight = "0.000000000001"; // 1e-12
    // The sounds of the acoustic model, each a word of the garbage model.
    static const QStringList& garbageSounds();
    // The word that stands for a sound in the grammar.
    static QString garbageWord(const QString& sound);

    // The grammar the decoder follows: exactly one of the phrases, or a run of garbage words.
    static QByteArray grammar(const QStringList& phrases);

private:
    PocketSphinxPhrases(QString modelFolder, QStringList phrases)
        : modelFolder_(std::move(modelFolder)), phrases_(std::move(phrases)), grammar_(grammar(phrases_)) {}
    // The decoder following the grammar, made when there is none; null when it cannot be made.
    ps_decoder_t* decoder();

    QString modelFolder_;
    QStringList phrases_;
    QByteArray grammar_;
    std::mutex mutex_; // one recognition at a time over the one decoder
    PocketSphinxSetup::Decoder decoder_;
};

} // namespace vistrel
