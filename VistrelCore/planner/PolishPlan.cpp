#include "VistrelCore/assistant/NiloL10n.h"
#include "VistrelCore/assistant/NiloPlan.h"
#include "VistrelCore/engine/TimeMap.h"
#include "VistrelCore/inputs/InputLog.h"
#include "VistrelCore/planner/PlannerRules.h"
#include "VistrelCore/planner/RuleBasedPlanner.h"
#include "VistrelCore/project/Project.h"

namespace vistrel {

std::vector<NiloCall> NiloPlan::polish(const Project& project, const InputLog& log) {
    const double duration =
        TimeMap(project.timeline, project.cardHoldRequests(), project.sourceDuration).outputDuration();
    const RuleBasedPlanner::Facts facts{project, log, duration, QString()};
    std::vector<NiloCall> calls =
        PlannerRules::polishRule(QStringLiteral(" polish "), facts).value_or(std::vector<NiloCall>{});
    const bool hasWords = project.transcript && !project.transcript->words.empty();
    if (hasWords && (project.meta.title.trimmed().isEmpty() || project.meta.chapters.empty()))
        calls.push_back({QStringLiteral("write_title"), {}});
    for (const NiloCall& call : brandSteps())
        calls.push_back(call);
    calls.push_back({QStringLiteral("ensure_versions"), {}});
    return RuleBasedPlanner::addingTranscription(std::move(calls), project);
}

NiloPlan NiloPlan::polishPlan(const Project& project, const InputLog& log) {
    NiloPlan plan{polishRequest(), NiloPlannerKind::builtIn, {}, {}, true, std::nullopt};
    for (const NiloCall& call : polish(project, log))
        plan.steps.emplace_back(call);
    return plan;
}

QString NiloPlan::polishRequest() {
    return NiloL10n::text("Polish and brand this video in every format");
}

const std::vector<NiloCall>& NiloPlan::brandSteps() {
    static const std::vector<NiloCall> calls = {{QStringLiteral("apply_brand"), {}},
                                                {QStringLiteral("add_title_card"), {}},
                                                {QStringLiteral("add_chapter_cards"), {}},
                                                {QStringLiteral("add_end_card"), {}}};
    return calls;
}

} // namespace vistrel
