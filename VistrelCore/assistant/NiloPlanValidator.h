#pragma once

#include "VistrelCore/assistant/NiloParameter.h"
#include "VistrelCore/assistant/NiloPlan.h"
#include "VistrelCore/assistant/NiloRawPlan.h"

#include <functional>
#include <optional>
#include <vector>

namespace vistrel {

// Turns a planner's raw plan into a plan of calls the tools accept, with notes on what was
// dropped or ignored. Never fails: the worst outcome is a plan without steps.
namespace NiloPlanValidator {

inline constexpr int maxSteps = 12;

// The registry operations the algorithm needs. `check` throws NiloToolError.
struct Registry {
    std::function<std::optional<std::vector<NiloParameter>>(const QString& tool)> parameters;
    std::function<NiloCall(const NiloCall& call)> check;
    std::function<QString(const NiloCall& checked)> title;
};

NiloPlan validate(const NiloRawPlan& raw, const QString& request, NiloPlannerKind planner, const Registry& registry);
// With the Studio tools.
NiloPlan validate(const NiloRawPlan& raw, const QString& request, NiloPlannerKind planner);

} // namespace NiloPlanValidator

} // namespace vistrel
