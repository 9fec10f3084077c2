#pragma once

#include "Render/platform/Transcriber.h"

namespace vistrel {

// English speech recognition with PocketSphinx and Debian's US English model. Each call loads
// its own decoder, so calls on several threads never share one.
class PocketSphinxTranscriber : public Transcriber {
public:
    static inline const QString kModelFolder = QStringLiteral("/usr/share/pocketsphinx/model/en-us");

    // Nothing when the model's files are missing from `modelFolder`.
    static std::shared_ptr<PocketSphinxTranscriber> make(const QString& modelFolder = kModelFolder);

    QString engine() const override;
    QString language(const QLocale& requested) const override;
    std::vector<Transcript::Word> recognize(std::span<const float> samples, const QString& language,
                                            const Progress& progress, std::stop_token stop) override;

private:
    explicit PocketSphinxTranscriber(QString modelFolder) : modelFolder_(std::move(modelFolder)) {}
    QString modelFolder_;
};

} // namespace vistrel
