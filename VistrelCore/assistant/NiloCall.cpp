#include "VistrelCore/assistant/NiloCall.h"

#include "VistrelCore/assistant/NiloToolError.h"
#include "VistrelCore/tools/NiloTools.h"

#include <QHashFunctions>
#include <QJsonObject>

namespace vistrel {

QString NiloCall::description() const {
    if (arguments.empty()) return tool;
    QStringList pairs;
    for (const auto& [name, value] : arguments) pairs.append(name + QStringLiteral(": ") + value.description());
    return tool + QLatin1Char('(') + pairs.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QJsonObject NiloCall::toJson() const {
    QJsonObject values;
    for (const auto& [name, value] : arguments) values.insert(name, value.toJson());
    return {{QStringLiteral("tool"), tool}, {QStringLiteral("arguments"), values}};
}

std::optional<NiloCall> NiloCall::fromJson(const QJsonValue& json) {
    const QJsonObject object = json.toObject();
    const QJsonValue tool = object.value(QStringLiteral("tool"));
    const QJsonValue arguments = object.value(QStringLiteral("arguments"));
    if (!json.isObject() || !tool.isString() || !arguments.isObject()) return std::nullopt;
    NiloCall call{tool.toString(), {}};
    const QJsonObject values = arguments.toObject();
    for (auto it = values.begin(); it != values.end(); ++it) {
        const auto value = NiloValue::fromJson(it.value());
        if (!value) return std::nullopt;
        call.arguments[it.key()] = *value;
    }
    return call;
}

bool NiloCall::isReusable() const {
    const NiloToolType* type = NiloTools::type(tool);
    if (!type) return false;
    for (const auto& [name, value] : arguments) {
        if (name == QLatin1String("target")) return false;
        for (const NiloParameter& parameter : type->parameters())
            if (parameter.name == name && parameter.kind.type == NiloParameter::Kind::Type::time) return false;
    }
    return true;
}

std::optional<QString> NiloCall::onScreenTarget(const Project& project, const NiloContext& context) const {
    try {
        const auto made = NiloTools::makeTool(*this);
        if (made->neededService(project, context) != NiloService::findOnScreen) return std::nullopt;
        return made->screenTarget();
    } catch (const NiloToolError&) {
        return std::nullopt;
    }
}

size_t qHash(const NiloCall& call, size_t seed) {
    seed = qHash(call.tool, seed);
    for (const auto& [name, value] : call.arguments) seed = qHashMulti(seed, name, value);
    return seed;
}

} // namespace vistrel
