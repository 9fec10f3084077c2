#pragma once

#include "VistrelCore/planner/RuleBasedPlanner.h"

#include <QString>

#include <optional>
#include <utility>

namespace vistrel::PlannerRules {

using RuleBasedPlanner::Calls;
using RuleBasedPlanner::Facts;

using Rule = Calls (*)(const QString& clause, const Facts& facts);

// The rule table in the order the planner tries it; the first rule that answers decides.
const std::vector<Rule>& table();

Calls targetRule(const QString& clause, const Facts& facts);
Calls polishRule(const QString& clause, const Facts& facts);

// Whether the clause names a kind of private data (emails, card numbers, faces, ...).
bool namesPrivateKind(const QString& clause);

// The first capture group of the pattern's first match in the text, or none.
std::optional<QString> firstGroup(const QString& text, const QString& pattern);
// Adds "start" above 0.001 s and "end" below the duration minus 0.001 s.
void addRange(NiloCall& call, std::optional<std::pair<double, double>> range, double duration);

} // namespace vistrel::PlannerRules
