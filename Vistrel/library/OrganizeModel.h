#pragma once

#include "VistrelCore/organize/OrganizeInput.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

namespace vistrel {

class LanguageModel;

// What the organiser asks the on-device language model about one item, and how it reads the
// answer. Everything that enters the prompt has personal data and secret values replaced first;
// an answer that carries any, or breaks the format, is dropped. Pure functions; `ask` blocks, so
// it runs on a worker thread.
namespace OrganizeModel {

struct Reply {
    std::optional<QString> title;
    std::optional<QString> summary;
    QStringList tags; // at most 3, from the tag vocabulary

    bool operator==(const Reply&) const = default;
};

inline constexpr std::chrono::milliseconds kTimeout{10000};

const QString& instructions();
QString prompt(const OrganizeInput& input, bool wantsTitle);
// Nothing when neither a title nor a summary survives the checks.
std::optional<Reply> parseReply(const QString& answer, bool wantsTitle);
// Nothing when the model is unavailable, fails, answers late or says nothing usable.
std::optional<Reply> ask(LanguageModel& model, const OrganizeInput& input, bool wantsTitle);

} // namespace OrganizeModel
} // namespace vistrel
