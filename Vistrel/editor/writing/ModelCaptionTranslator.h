#pragma once

// Translating caption lines with the language model server the user runs on this computer (the
// one Settings › Assistant names). A few lines go in each question, numbered, and the answer must
// hold exactly as many lines, one each, non-empty: an answer that drops, merges or splits lines
// is refused and its lines are asked again one at a time; a line whose own answer is refused too
// keeps its text (the caller counts it as untranslated). Timings never go to the model: answers
// come back by the lines' client ids, and the lines keep their own times.

#include "Vistrel/platform/CaptionTranslator.h"

#include <QCoreApplication>

#include <memory>

namespace vistrel {

class LanguageModel;

class ModelCaptionTranslator final : public CaptionTranslator {
    Q_DECLARE_TR_FUNCTIONS(ModelCaptionTranslator)

public:
    explicit ModelCaptionTranslator(std::shared_ptr<LanguageModel> model);

    // Asks the server, so it may block for a moment: call it off the main thread.
    std::optional<QString> unavailableReason() const override;
    std::vector<CaptionLanguages::Answer> translate(const QString& source, const QString& target,
                                                    const std::vector<Request>& requests) override;

    // The lines asked for in one question.
    static constexpr std::size_t kLinesPerQuestion = 8;

private:
    // The translations of `lines`, one per line in their order, or none when the answer fails
    // or does not hold exactly one line for each.
    std::optional<QStringList> ask(const QString& source, const QString& target,
                                   const QStringList& lines) const;

    std::shared_ptr<LanguageModel> model_;
};

} // namespace vistrel
