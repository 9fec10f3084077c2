#pragma once

#include "VistrelCore/assistant/NiloCall.h"
#include "VistrelCore/assistant/NiloPlan.h"
#include "VistrelCore/shots/Shot.h"
#include "VistrelCore/shottools/ShotNiloContext.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace vistrel {

// The built-in planner for requests about a shot: word lists and patterns over each cleaned
// clause (Japanese and Chinese through the phrasebook), tried in a fixed rule order. Pure and
// stateless; never throws; safe on any thread.
namespace ShotRuleBasedPlanner {

// What every rule sees: the shot, its context and the quoted parts of the request, where quote
// n stands in the clause as the token "qq<n>qq".
struct Facts {
    const Shot& shot;
    const ShotNiloContext& context;
    QStringList quotes;
};

using Calls = std::optional<std::vector<NiloCall>>;

NiloPlan plan(const QString& request, const Shot& shot, const ShotNiloContext& context);
// The calls of the first rule that answers the cleaned clause.
Calls rules(const QString& clause, const Facts& facts);

// Group 1 of the pattern's first match, as a target: a quote token gives the quote exactly;
// otherwise one leading article and one trailing filler word are dropped. None for it, this,
// that or here.
std::optional<QString> target(const QString& pattern, const QString& clause, const Facts& facts);
// The quote of the clause's first quote token.
std::optional<QString> quotedText(const QString& clause, const Facts& facts);
// The size named earliest in cleaned, space-padded text, or none.
std::optional<ShotSize> shotSize(const QString& text);

// The help reply for shots, in the assistant's language.
QString helpText();
// Requests the shot editor offers as examples, and the one it offers for tall shots.
const QStringList& examples();
QString slidesExample();

} // namespace ShotRuleBasedPlanner

} // namespace vistrel
