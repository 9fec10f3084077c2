#pragma once

#include "Render/platform/PhraseRecognizer.h"

namespace vistrel {

// PocketSphinx with a grammar of the phrases alone and Debian's US English acoustic model.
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
    QString modelFolder_;
    QByteArray grammar_;
};

} // namespace vistrel
