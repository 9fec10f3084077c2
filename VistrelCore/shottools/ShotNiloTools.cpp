#include "VistrelCore/shottools/ShotNiloTools.h"

#include "VistrelCore/assistant/NiloL10n.h"
#include "VistrelCore/assistant/NiloPlanValidator.h"
#include "VistrelCore/assistant/NiloToolError.h"
#include "VistrelCore/shottools/ShotLookTools.h"
#include "VistrelCore/shottools/ShotMarkTools.h"

#include <algorithm>
#include <cmath>

namespace vistrel {

const std::vector<ShotNiloToolType>& ShotNiloTools::all() {
    static const std::vector<ShotNiloToolType> types = {
        shotNiloToolType<BlurPrivateTool>(),   shotNiloToolType<BlurTextTool>(),
        shotNiloToolType<AddStepTool>(),       shotNiloToolType<AddArrowTool>(),
        shotNiloToolType<AddTextTool>(),       shotNiloToolType<SetShotLookTool>(),
        shotNiloToolType<CopyLookFromTool>(),  shotNiloToolType<SetShotSizeTool>(),
        shotNiloToolType<CropToElementTool>(), shotNiloToolType<CopyTextTool>(),
        shotNiloToolType<MakeSlidesTool>(),
    };
    return types;
}

const ShotNiloToolType* ShotNiloTools::type(const QString& name) {
    for (const ShotNiloToolType& type : all())
        if (type.name == name) return &type;
    return nullptr;
}

const QSet<QString>& ShotNiloTools::names() {
    static const QSet<QString> set = [] {
        QSet<QString> names;
        for (const ShotNiloToolType& type : all())
            names.insert(type.name);
        return names;
    }();
    return set;
}

NiloCall ShotNiloTools::convert(const NiloCall& call) {
    const ShotNiloToolType* found = type(call.tool);
    if (!found) throw NiloToolError::unknownTool(call.tool);
    const std::vector<NiloParameter>& parameters = found->parameters();
    NiloCall converted{call.tool, {}};
    for (const auto& [argumentName, raw] : call.arguments) {
        const QString& name = argumentName;
        const auto parameter = std::find_if(parameters.begin(), parameters.end(),
                                            [&name](const NiloParameter& p) { return p.name == name; });
        if (parameter == parameters.end())
            throw NiloToolError::badArgument(NiloL10n::text("%1 has no “%2” argument.").arg(call.tool, name));
        converted.arguments[name] = parameter->value(raw, call.tool);
    }
    for (const NiloParameter& parameter : parameters)
        if (parameter.required && !converted.arguments.contains(parameter.name))
            throw NiloToolError::badArgument(NiloL10n::text("%1 needs “%2”.").arg(call.tool, parameter.name));
    return converted;
}

std::unique_ptr<ShotNiloTool> ShotNiloTools::tool(const NiloCall& call) {
    const NiloCall converted = convert(call);
    return type(converted.tool)->make(NiloArguments{converted.arguments});
}

QString ShotNiloTools::title(const NiloCall& call) {
    return tool(call)->title();
}

NiloCall ShotNiloTools::validated(const NiloCall& call) {
    NiloCall converted = convert(call);
    tool(converted);
    return converted;
}

NiloPlan ShotNiloTools::validate(const NiloRawPlan& raw, const QString& request, NiloPlannerKind planner) {
    static const NiloPlanValidator::Registry shots{
        [](const QString& tool) -> std::optional<std::vector<NiloParameter>> {
            const ShotNiloToolType* found = type(tool);
            return found ? std::optional(found->parameters()) : std::nullopt;
        },
        [](const NiloCall& call) { return validated(call); },
        [](const NiloCall& checked) { return title(checked); },
    };
    return NiloPlanValidator::validate(raw, request, planner, shots);
}

std::vector<ShotNiloService> ShotNiloTools::neededServices(const NiloPlan& plan,
                                                           const ShotNiloContext& context) {
    std::vector<ShotNiloService> services;
    for (const NiloStep& step : plan.steps) {
        std::unique_ptr<ShotNiloTool> made;
        try {
            made = tool(step.call);
        } catch (const NiloToolError&) {
            continue;
        }
        const auto service = made->neededService(context);
        if (service && std::find(services.begin(), services.end(), *service) == services.end())
            services.push_back(*service);
    }
    return services;
}

namespace {

// An argument value as the text a kind name would be written in.
QString kindText(const NiloValue& value) {
    if (const auto text = value.text()) return *text;
    if (const auto flag = value.flag()) return *flag ? QStringLiteral("yes") : QStringLiteral("no");
    const double number = value.number().value_or(0);
    if (number == std::trunc(number) && std::abs(number) < 1e9)
        return QString::number(static_cast<qint64>(number));
    return QString::asprintf("%g", number);
}

} // namespace

PIIDetector::Kinds ShotNiloTools::privacyKinds(const NiloPlan& plan) {
    PIIDetector::Kinds kinds = PIIDetector::defaultKinds();
    for (const NiloCall& call : plan.calls()) {
        if (call.tool != QLatin1String("blur_private")) continue;
        const auto kind = call.arguments.find(QStringLiteral("kind"));
        if (kind == call.arguments.end()) continue;
        if (const auto found = PIIDetector::kindFromRawValue(kindText(kind->second))) kinds.insert(*found);
    }
    return kinds;
}

} // namespace vistrel
