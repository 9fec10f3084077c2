#pragma once

#include "VistrelCore/assistant/NiloContext.h"
#include "VistrelCore/assistant/NiloParameter.h"
#include "VistrelCore/assistant/NiloPlan.h"

#include <QJsonObject>
#include <QString>

#include <functional>

namespace vistrel {

class LanguageModel;
struct NiloToolType;
class Project;

// Planning a request with the desktop's on-device language model, restricted to the assistant's
// tools, when the built-in planner did not understand it. The model is told what each tool
// takes and what the project holds, and must answer in the plan's JSON shape; whatever it
// answers is validated like any plan. Without a model, or when it fails, the built-in plan
// stands, with a note saying why. Never throws; safe on a worker thread.
namespace NiloModelPlanner {

// The built-in plan when it understood the request or no model is available, else the model's.
// `cancelled` is polled while the model works; true stops it.
NiloPlan choose(const QString& request, const Project& project, const NiloContext& context, LanguageModel* model,
                const std::function<bool()>& cancelled = {});

// The model's validated plan, or `fallback` with a note on why the built-in planner answered.
NiloPlan plan(const QString& request, const Project& project, const NiloContext& context, const NiloPlan& fallback,
              LanguageModel& model, const std::function<bool()>& cancelled = {});

// What the model is told: who it is, the language rule and one line per tool.
QString instructions();
QString toolLine(const NiloToolType& type);
QString parameterText(const NiloParameter& parameter);
// The project in a few lines: length, versions, camera, transcript, zooms, clicks.
QString contextText(const Project& project, const NiloContext& context);
QJsonObject planSchema();

} // namespace NiloModelPlanner

} // namespace vistrel
