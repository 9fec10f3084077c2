#include "Vistrel/studio/assistant/NiloModelPlanner.h"

#include "Vistrel/platform/LanguageModel.h"

#include "VistrelCore/assistant/NiloPlanValidator.h"
#include "VistrelCore/assistant/NiloRawPlan.h"
#include "VistrelCore/assistant/NiloTime.h"
#include "VistrelCore/assistant/NiloTool.h"
#include "VistrelCore/planner/RuleBasedPlanner.h"
#include "VistrelCore/project/Project.h"
#include "VistrelCore/tools/NiloTools.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>

namespace vistrel::NiloModelPlanner {
namespace {

constexpr int maxClickedLabels = 30;
constexpr int maxSteps = 12;
constexpr int maxArguments = 4;

QString tr(const char* text) { return QCoreApplication::translate("vistrel::NiloModelPlanner", text); }

NiloPlan withNote(NiloPlan plan, const QString& note) {
    plan.notes.append(note);
    return plan;
}

QJsonObject stringField(const QString& description) {
    QJsonObject field{{QStringLiteral("type"), QStringLiteral("string")}};
    if (!description.isEmpty()) field.insert(QStringLiteral("description"), description);
    return field;
}

} // namespace

NiloPlan choose(const QString& request, const Project& project, const NiloContext& context, LanguageModel* model,
                const std::function<bool()>& cancelled) {
    NiloPlan builtIn = RuleBasedPlanner::plan(request, project, context.log, context.timeMap.outputDuration());
    if (builtIn.understood || !model || !model->available()) return builtIn;
    return plan(request, project, context, builtIn, *model, cancelled);
}

NiloPlan plan(const QString& request, const Project& project, const NiloContext& context, const NiloPlan& fallback,
              LanguageModel& model, const std::function<bool()>& cancelled) {
    if (!model.available()) return fallback;
    LanguageModel::Request ask;
    ask.instructions = instructions();
    ask.prompt = contextText(project, context) + QStringLiteral("\n\nRequest: ") + request;
    ask.schema = planSchema();
    ask.cancelled = cancelled;
    const LanguageModel::Reply reply = model.respond(ask);
    switch (reply.kind) {
    case LanguageModel::Reply::Kind::none:
        return withNote(fallback, tr("The on-device model isn't available, so I used the built-in planner."));
    case LanguageModel::Reply::Kind::timedOut:
        return withNote(fallback, tr("The on-device model took too long, so I used the built-in planner."));
    case LanguageModel::Reply::Kind::failed:
        return withNote(fallback, tr("The on-device model couldn't plan this (%1), so I used the built-in planner.").arg(reply.text));
    case LanguageModel::Reply::Kind::answer: break;
    }
    const std::optional<NiloRawPlan> raw = NiloRawPlan::fromJson(reply.text.toUtf8());
    if (!raw)
        return withNote(fallback, tr("The on-device model couldn't plan this (%1), so I used the built-in planner.")
                                      .arg(tr("its answer wasn't a plan")));
    NiloPlan planned = NiloPlanValidator::validate(*raw, request, NiloPlannerKind::onDeviceModel);
    if (planned.steps.empty() && !fallback.steps.empty())
        return withNote(fallback, tr("The on-device model had no plan, so I used the built-in planner."));
    return planned;
}

QString instructions() {
    QStringList lines;
    for (const NiloToolType& type : NiloTools::all()) lines.append(toolLine(type));
    return QStringLiteral(
               "You are Nilo, the editing assistant in Vistrel Studio, a screen-recording editor. Turn the user's "
               "request into a short plan of steps using ONLY these tools, in a sensible order (words and cuts first, "
               "then zooms, then format and look). Use as few steps as needed. Leave out optional arguments you don't "
               "need. Times are on the video's timeline as the user sees it. Never export, upload or share. If nothing "
               "fits, return no steps and a one-sentence reply saying what you can do instead. ") +
           QStringLiteral("Write each step's title and the reply in the same language as the request (for example "
                          "Japanese or Chinese when the request is), but keep tool names, argument names and argument "
                          "values exactly as listed.") +
           QStringLiteral("\n\nTools:\n") + lines.join(u'\n');
}

QString toolLine(const NiloToolType& type) {
    QString line = QStringLiteral("- ") + type.name + QStringLiteral(": ") + type.summary();
    const std::vector<NiloParameter>& parameters = type.parameters();
    if (parameters.empty()) return line;
    QStringList texts;
    for (const NiloParameter& parameter : parameters) texts.append(parameterText(parameter));
    return line + QStringLiteral(" Arguments: ") + texts.join(QStringLiteral("; "));
}

QString parameterText(const NiloParameter& parameter) {
    QString kind;
    switch (parameter.kind.type) {
    case NiloParameter::Kind::Type::number:
        kind = QStringLiteral("number ") + QLocale().toString(parameter.kind.lower) + QStringLiteral("–") +
               QLocale().toString(parameter.kind.upper);
        break;
    case NiloParameter::Kind::Type::choice: kind = QStringLiteral("one of ") + parameter.kind.options.join(u'|'); break;
    case NiloParameter::Kind::Type::time: kind = QStringLiteral("time like 1:21"); break;
    case NiloParameter::Kind::Type::seconds: kind = QStringLiteral("seconds"); break;
    case NiloParameter::Kind::Type::text: kind = QStringLiteral("text"); break;
    case NiloParameter::Kind::Type::flag: kind = QStringLiteral("true|false"); break;
    }
    return parameter.name + (parameter.required ? QString() : QStringLiteral("?")) + QStringLiteral(" (") + kind +
           QStringLiteral("): ") + parameter.description;
}

QString contextText(const Project& project, const NiloContext& context) {
    QStringList lines;
    lines.append(QStringLiteral("Video length: ") + NiloTime::text(context.timeMap.outputDuration()) + u'.');
    QStringList versions;
    for (const OutputVersion& version : project.versions()) versions.append(version.displayName());
    lines.append(QStringLiteral("Versions: ") + versions.join(QStringLiteral(", ")) + QStringLiteral("; showing ") +
                 project.currentVersion().displayName() + u'.');
    lines.append(QStringLiteral("Camera: ") +
                 (project.media.camera ? QStringLiteral("yes, ") + CameraStyle::displayName(project.look().camera.anchor).toLower()
                                       : QStringLiteral("none")) +
                 u'.');
    lines.append(QStringLiteral("Transcript: ") + (project.transcript ? QStringLiteral("yes") : QStringLiteral("none yet")) +
                 QStringLiteral(". Captions: ") + (project.captions.burnIn ? QStringLiteral("on") : QStringLiteral("off")) + u'.');
    lines.append(QStringLiteral("Zooms: ") + QString::number(project.timeline.zooms.size()) + QStringLiteral(". Clicks: ") +
                 QString::number(context.log.clicks.size()) + u'.');
    QStringList labels;
    for (const ClickEvent& click : context.log.clicks) {
        if (labels.size() == maxClickedLabels) break;
        if (!click.element || !click.element->label) continue;
        const QString label = click.element->label->trimmed();
        if (!label.isEmpty() && !labels.contains(label)) labels.append(label);
    }
    if (!labels.isEmpty()) lines.append(QStringLiteral("Clicked: ") + labels.join(QStringLiteral(", ")) + u'.');
    return lines.join(u'\n');
}

QJsonObject planSchema() {
    QJsonArray tools;
    for (const NiloToolType& type : NiloTools::all()) tools.append(type.name);
    const QJsonObject argument{
        {QStringLiteral("type"), QStringLiteral("object")},
        {QStringLiteral("properties"),
         QJsonObject{{QStringLiteral("name"), stringField(QStringLiteral("The argument's name, as listed for the tool"))},
                     {QStringLiteral("value"), stringField(QStringLiteral("Its value as text, e.g. 1:21, 2, true, topLeft"))}}},
        {QStringLiteral("required"), QJsonArray{QStringLiteral("name"), QStringLiteral("value")}}};
    QJsonObject tool = stringField(QStringLiteral("One of the listed tools"));
    tool.insert(QStringLiteral("enum"), tools);
    const QJsonObject step{
        {QStringLiteral("type"), QStringLiteral("object")},
        {QStringLiteral("properties"),
         QJsonObject{{QStringLiteral("tool"), tool},
                     {QStringLiteral("title"), stringField(QStringLiteral("What this step does, in a few plain words for the user"))},
                     {QStringLiteral("arguments"),
                      QJsonObject{{QStringLiteral("type"), QStringLiteral("array")}, {QStringLiteral("items"), argument},
                                  {QStringLiteral("maxItems"), maxArguments}}}}},
        {QStringLiteral("required"), QJsonArray{QStringLiteral("tool"), QStringLiteral("title")}}};
    return {{QStringLiteral("type"), QStringLiteral("object")},
            {QStringLiteral("properties"),
             QJsonObject{{QStringLiteral("steps"),
                          QJsonObject{{QStringLiteral("type"), QStringLiteral("array")}, {QStringLiteral("items"), step},
                                      {QStringLiteral("maxItems"), maxSteps}}},
                         {QStringLiteral("reply"),
                          stringField(QStringLiteral("Only when there are no steps: what you can do instead"))}}},
            {QStringLiteral("required"), QJsonArray{QStringLiteral("steps")}}};
}

} // namespace vistrel::NiloModelPlanner
