#include "VistrelCore/assistant/NiloRawPlan.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace vistrel {

namespace {

// An optional string key: absent or null is none; any other type fails.
bool readOptionalString(const QJsonObject& object, const QString& key, std::optional<QString>& out) {
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull()) return true;
    if (!value.isString()) return false;
    out = value.toString();
    return true;
}

} // namespace

std::optional<NiloRawPlan> NiloRawPlan::fromJson(const QByteArray& json) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
    return fromJson(document.object());
}

std::optional<NiloRawPlan> NiloRawPlan::fromJson(const QJsonObject& object) {
    NiloRawPlan plan;
    if (!readOptionalString(object, QStringLiteral("reply"), plan.reply)) return std::nullopt;
    const QJsonValue steps = object.value(QStringLiteral("steps"));
    if (!steps.isArray()) return std::nullopt;
    for (const QJsonValue& stepValue : steps.toArray()) {
        if (!stepValue.isObject()) return std::nullopt;
        const QJsonObject stepObject = stepValue.toObject();
        Step step;
        const QJsonValue tool = stepObject.value(QStringLiteral("tool"));
        if (!tool.isString()) return std::nullopt;
        step.tool = tool.toString();
        if (!readOptionalString(stepObject, QStringLiteral("title"), step.title)) return std::nullopt;
        const QJsonValue arguments = stepObject.value(QStringLiteral("arguments"));
        if (!arguments.isUndefined() && !arguments.isNull()) {
            if (!arguments.isArray()) return std::nullopt;
            std::vector<Argument> read;
            for (const QJsonValue& argumentValue : arguments.toArray()) {
                const QJsonObject argument = argumentValue.toObject();
                const QJsonValue name = argument.value(QStringLiteral("name"));
                const QJsonValue value = argument.value(QStringLiteral("value"));
                if (!argumentValue.isObject() || !name.isString() || !value.isString()) return std::nullopt;
                read.push_back({name.toString(), value.toString()});
            }
            step.arguments = std::move(read);
        }
        plan.steps.push_back(std::move(step));
    }
    return plan;
}

QJsonObject NiloRawPlan::toJson() const {
    QJsonArray stepArray;
    for (const Step& step : steps) {
        QJsonObject stepObject{{QStringLiteral("tool"), step.tool}};
        if (step.title) stepObject.insert(QStringLiteral("title"), *step.title);
        if (step.arguments) {
            QJsonArray arguments;
            for (const Argument& argument : *step.arguments)
                arguments.append(QJsonObject{{QStringLiteral("name"), argument.name}, {QStringLiteral("value"), argument.value}});
            stepObject.insert(QStringLiteral("arguments"), arguments);
        }
        stepArray.append(stepObject);
    }
    QJsonObject object{{QStringLiteral("steps"), stepArray}};
    if (reply) object.insert(QStringLiteral("reply"), *reply);
    return object;
}

} // namespace vistrel
