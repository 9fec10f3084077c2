#include "Vistrel/studio/assistant/NiloPlans.h"

#include "VistrelCore/assistant/NiloParameter.h"
#include "VistrelCore/assistant/NiloTool.h"
#include "VistrelCore/tools/NiloTools.h"

#include <algorithm>

namespace vistrel::NiloPlans {
namespace {

const QString voiceoverTool = QStringLiteral("voiceover");
const QString shortClipsTool = QStringLiteral("short_clips");

bool names(const NiloPlan& plan, const QString& tool) {
    return std::any_of(plan.steps.begin(), plan.steps.end(),
                       [&](const NiloStep& step) { return step.call.tool == tool; });
}

} // namespace

NiloPlan ready(const QString& request, const std::vector<NiloCall>& calls) {
    NiloPlan plan;
    plan.request = request;
    plan.planner = NiloPlannerKind::builtIn;
    plan.understood = true;
    for (const NiloCall& call : calls) plan.steps.emplace_back(call);
    return plan;
}

bool isRepeatable(const NiloCall& call) {
    const NiloToolType* type = NiloTools::type(call.tool);
    if (!type || call.arguments.contains(QStringLiteral("target"))) return false;
    const std::vector<NiloParameter>& parameters = type->parameters();
    return std::none_of(parameters.begin(), parameters.end(), [&](const NiloParameter& parameter) {
        return parameter.kind.type == NiloParameter::Kind::Type::time && call.arguments.contains(parameter.name);
    });
}

bool canAlwaysDo(const NiloPlan& plan) {
    if (plan.steps.empty()) return false;
    return std::all_of(plan.steps.begin(), plan.steps.end(), [](const NiloStep& step) {
        return isRepeatable(step.call) && step.call.tool != voiceoverTool && step.call.tool != shortClipsTool;
    });
}

std::optional<StudioSheet> studioSheet(const NiloPlan& plan) {
    if (names(plan, voiceoverTool)) return StudioSheet::voiceover;
    if (names(plan, shortClipsTool)) return StudioSheet::clips;
    return std::nullopt;
}

bool onlyOpensSheet(const NiloPlan& plan) {
    return !plan.steps.empty() && std::all_of(plan.steps.begin(), plan.steps.end(), [](const NiloStep& step) {
        return step.call.tool == voiceoverTool || step.call.tool == shortClipsTool;
    });
}

} // namespace vistrel::NiloPlans
