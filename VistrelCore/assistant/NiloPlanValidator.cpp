#include "VistrelCore/assistant/NiloPlanValidator.h"

#include "VistrelCore/assistant/NiloL10n.h"
#include "VistrelCore/assistant/NiloToolError.h"
#include "VistrelCore/support/TextUnits.h"
#include "VistrelCore/tools/NiloTools.h"

namespace vistrel {

namespace {

bool standsForNothing(const QString& value) {
    const QString lower = value.toLower();
    return value.isEmpty() || lower == QLatin1String("null") || lower == QLatin1String("nil") ||
           lower == QLatin1String("n/a") || lower == QLatin1String("default");
}

constexpr qsizetype maxTitleLength = 90;

} // namespace

NiloPlan NiloPlanValidator::validate(const NiloRawPlan& raw, const QString& request, NiloPlannerKind planner,
                                     const Registry& registry) {
    NiloPlan plan{request, planner, {}, {}, false, std::nullopt};
    for (const NiloRawPlan::Step& rawStep : raw.steps) {
        if (plan.steps.size() == static_cast<std::size_t>(maxSteps)) {
            plan.notes.append(NiloL10n::counted("Only the first %n steps were kept.", maxSteps));
            break;
        }
        const QString tool = rawStep.tool.trimmed().toLower();
        const auto parameters = registry.parameters(tool);
        if (!parameters) {
            plan.notes.append(NiloL10n::text("Dropped “%1”: Nilo has no such tool.").arg(rawStep.tool));
            continue;
        }
        NiloCall call{tool, {}};
        for (const NiloRawPlan::Argument& argument : rawStep.arguments.value_or(std::vector<NiloRawPlan::Argument>{})) {
            const QString name = trimmedSpacesAndTabs(argument.name);
            const QString value = argument.value.trimmed();
            if (standsForNothing(value)) continue;
            const auto parameter = std::find_if(parameters->begin(), parameters->end(),
                                                [&](const NiloParameter& p) { return p.name == name; });
            if (parameter == parameters->end()) {
                plan.notes.append(NiloL10n::text("Ignored “%1” for %2: it has no such argument.").arg(name, tool));
                continue;
            }
            try {
                call.arguments[name] = parameter->value(NiloValue(value), tool);
            } catch (const NiloToolError& error) {
                plan.notes.append(NiloL10n::text("Ignored “%1” for %2: %3").arg(name, tool, error.description()));
            }
        }
        NiloCall checked;
        try {
            checked = registry.check(call);
        } catch (const NiloToolError& error) {
            plan.notes.append(NiloL10n::text("Dropped %1: %2").arg(tool, error.description()));
            continue;
        }
        const QString title = rawStep.title.value_or(QString()).trimmed();
        plan.steps.emplace_back(title.isEmpty() ? registry.title(checked) : graphemePrefix(title, maxTitleLength), checked);
    }
    plan.understood = !plan.steps.empty();
    if (plan.steps.empty() && raw.reply && !raw.reply->trimmed().isEmpty()) plan.reply = raw.reply->trimmed();
    return plan;
}

NiloPlan NiloPlanValidator::validate(const NiloRawPlan& raw, const QString& request, NiloPlannerKind planner) {
    static const Registry studio{
        [](const QString& tool) -> std::optional<std::vector<NiloParameter>> {
            const NiloToolType* type = NiloTools::type(tool);
            return type ? std::optional(type->parameters()) : std::nullopt;
        },
        [](const NiloCall& call) {
            NiloCall checked = NiloTools::checkedCall(call);
            NiloTools::makeTool(checked);
            return checked;
        },
        [](const NiloCall& checked) { return NiloTools::title(checked); },
    };
    return validate(raw, request, planner, studio);
}

} // namespace vistrel
