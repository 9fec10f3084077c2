#pragma once

#include "VistrelCore/assistant/NiloCall.h"
#include "VistrelCore/assistant/NiloPlan.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace vistrel {

class Project;
struct InputLog;
struct PropKind;

// The built-in planner: turns a request in plain English (or Japanese or Chinese, through the
// phrasebook) into a plan by running each clause through a fixed, ordered table of word rules.
// Pure and stateless; safe on any thread.
namespace RuleBasedPlanner {

// What every rule may look at besides the clause.
struct Facts {
    const Project& project;
    const InputLog& log;
    double duration = 0;  // edited (output) seconds
    QString request;      // the whole request, trimmed
    QStringList cardTexts; // the texts it gives its cards, by the tokens in its clauses (CardTexts)
    QStringList quotes;    // its other quoted texts, likewise
};

using Calls = std::optional<std::vector<NiloCall>>;

// The longest request planned, in characters; the rest is left out.
inline constexpr qsizetype kMaxRequestCharacters = 1000;

// The help reply, in the assistant's language.
QString helpText();

// A request as the planners read and quote it: control and invisible characters dropped, white
// space collapsed to single spaces and trimmed, cut to kMaxRequestCharacters (ending in "…").
QString requestText(const QString& request);

// The plan for a request. `duration` defaults to the project's edited length. Never throws.
NiloPlan plan(const QString& request, const Project& project, const InputLog& log,
              std::optional<double> duration = std::nullopt);

// Whether the request only asks to undo the last change.
bool isUndoRequest(const QString& text);
// Lower-case words separated by single spaces, one space at each end (" " when empty).
QString clean(const QString& text);
// The cleaned clauses of a text, in order.
QStringList clauses(const QString& text);
// (clause, the user's wording for it) in order; Japanese and Chinese go through the phrasebook.
std::vector<std::pair<QString, QString>> requestClauses(const QString& request);
// The calls of the first rule that answers the cleaned clause.
Calls match(const QString& clause, const Facts& facts);
// Inserts `transcribe` before the first call that needs a transcript the project lacks.
std::vector<NiloCall> addingTranscription(std::vector<NiloCall> calls, const Project& project);

// The prop kind a cleaned clause names, or none.
const PropKind* mentionedProp(const QString& clause);
// The text a request gives for a prop: quoted, or after "saying".
std::optional<QString> propText(const QString& request);
// The text a cleaned clause gives what it adds: its own quote, else the request's text as above
// when the clause says it ("saying …").
std::optional<QString> givenText(const QString& clause, const Facts& facts);

} // namespace RuleBasedPlanner

} // namespace vistrel
