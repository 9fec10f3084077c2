#include "Vistrel/exporting/ExportBranding.h"

#include "VistrelCore/assistant/NiloContext.h"
#include "VistrelCore/assistant/NiloPlan.h"
#include "VistrelCore/planner/NiloPreview.h"

namespace vistrel::ExportBranding {

bool projectHasCards(const Project& project) {
    return project.cards && project.cards->hasAnyCard();
}

Project brandedCopy(const Project& project, const InputLog& log, const std::vector<BrandPreset>& kits,
                    const QString& defaultKitID) {
    if (projectHasCards(project)) return project;
    NiloContext context(project, log);
    context.brands = kits;
    context.defaultBrandID = defaultKitID;
    NiloPlan plan{QStringLiteral("Brand it"), NiloPlannerKind::builtIn, {}, {}, true, std::nullopt};
    for (const NiloCall& call : NiloPlan::brandSteps())
        plan.steps.emplace_back(call);
    return NiloPreview(plan, project, context).project;
}

} // namespace vistrel::ExportBranding
