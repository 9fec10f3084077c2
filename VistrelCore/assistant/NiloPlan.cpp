#include "VistrelCore/assistant/NiloPlan.h"

#include "VistrelCore/assistant/NiloL10n.h"
#include "VistrelCore/assistant/NiloToolError.h"
#include "VistrelCore/tools/NiloTools.h"
#include "VistrelCore/tools/ServiceTools.h"

#include <QJsonArray>

#include <algorithm>

namespace vistrel {

QString NiloPlannerKinds::displayName(NiloPlannerKind kind) {
    return kind == NiloPlannerKind::builtIn ? QStringLiteral("Built-in") : QStringLiteral("On-device model");
}

NiloStep::NiloStep(const NiloCall& call) : title(NiloTools::title(call)), call(call) {}

QJsonObject NiloStep::toJson() const { return {{QStringLiteral("title"), title}, {QStringLiteral("call"), call.toJson()}}; }

std::optional<NiloStep> NiloStep::fromJson(const QJsonValue& json) {
    const QJsonValue title = json.toObject().value(QStringLiteral("title"));
    const auto call = NiloCall::fromJson(json.toObject().value(QStringLiteral("call")));
    if (!json.isObject() || !title.isString() || !call) return std::nullopt;
    return NiloStep(title.toString(), *call);
}

std::vector<NiloCall> NiloPlan::calls() const {
    std::vector<NiloCall> result;
    for (const NiloStep& step : steps) result.push_back(step.call);
    return result;
}

std::vector<NiloService> NiloPlan::neededServices(const Project& project, const NiloContext& context) const {
    std::vector<NiloService> services;
    for (const NiloStep& step : steps) {
        std::optional<NiloService> service;
        try {
            service = NiloTools::makeTool(step.call)->neededService(project, context);
        } catch (const NiloToolError&) {
            continue;
        }
        if (!service || *service == NiloService::voiceover || *service == NiloService::shortClips) continue;
        if (std::find(services.begin(), services.end(), *service) == services.end()) services.push_back(*service);
    }
    return services;
}

std::set<PIIDetector::Kind> NiloPlan::privacyKinds() const {
    std::set<PIIDetector::Kind> kinds = PIIDetector::defaultKinds();
    for (const NiloStep& step : steps) {
        if (step.call.tool != QLatin1String("privacy_blur")) continue;
        try {
            const PrivacyBlurTool tool(NiloArguments{step.call.arguments});
            if (tool.kinds()) kinds.insert(tool.kinds()->begin(), tool.kinds()->end());
        } catch (const NiloToolError&) {
        }
    }
    return kinds;
}

QJsonObject NiloPlan::toJson() const {
    QJsonArray stepArray;
    for (const NiloStep& step : steps) stepArray.append(step.toJson());
    QJsonObject object{{QStringLiteral("request"), request},
                       {QStringLiteral("planner"), enumText(planner)},
                       {QStringLiteral("steps"), stepArray},
                       {QStringLiteral("notes"), QJsonArray::fromStringList(notes)},
                       {QStringLiteral("understood"), understood}};
    if (reply) object.insert(QStringLiteral("reply"), *reply);
    return object;
}

std::optional<NiloPlan> NiloPlan::fromJson(const QJsonValue& json) {
    const QJsonObject object = json.toObject();
    const QJsonValue request = object.value(QStringLiteral("request"));
    const QJsonValue planner = object.value(QStringLiteral("planner"));
    const QJsonValue steps = object.value(QStringLiteral("steps"));
    const QJsonValue notes = object.value(QStringLiteral("notes"));
    const QJsonValue understood = object.value(QStringLiteral("understood"));
    const QJsonValue reply = object.value(QStringLiteral("reply"));
    if (!json.isObject() || !request.isString() || !planner.isString() || !steps.isArray() || !notes.isArray() ||
        !understood.isBool() || !(reply.isUndefined() || reply.isNull() || reply.isString()))
        return std::nullopt;
    const auto kind = enumFromText<NiloPlannerKind>(planner.toString());
    if (!kind) return std::nullopt;
    NiloPlan plan{request.toString(), *kind, {}, {}, understood.toBool(), std::nullopt};
    for (const QJsonValue& stepValue : steps.toArray()) {
        const auto step = NiloStep::fromJson(stepValue);
        if (!step) return std::nullopt;
        plan.steps.push_back(*step);
    }
    for (const QJsonValue& note : notes.toArray()) {
        if (!note.isString()) return std::nullopt;
        plan.notes.append(note.toString());
    }
    if (reply.isString()) plan.reply = reply.toString();
    return plan;
}

} // namespace vistrel
