#pragma once

#include "VistrelCore/assistant/NiloCall.h"
#include "VistrelCore/assistant/NiloPlan.h"
#include "VistrelCore/assistant/NiloRawPlan.h"
#include "VistrelCore/privacy/PIIDetector.h"
#include "VistrelCore/shottools/ShotNiloTool.h"

#include <QSet>
#include <QString>

#include <memory>
#include <vector>

namespace vistrel {

// The registry of the shot tools, in the order planners see them, with the argument checks and
// the plan helpers the shot editor uses. Built once; safe on any thread.
namespace ShotNiloTools {

const std::vector<ShotNiloToolType>& all();
// The first type whose name equals `name` exactly (letter case counts).
const ShotNiloToolType* type(const QString& name);
const QSet<QString>& names();
// The call with every argument converted by its parameter; throws NiloToolError for an unknown
// tool, an argument the tool lacks, a value that does not fit, then a missing required one.
NiloCall convert(const NiloCall& call);
// The tool made from the converted call; throws the conversion's or the tool's NiloToolError.
std::unique_ptr<ShotNiloTool> tool(const NiloCall& call);
// The made tool's title; throws like tool().
QString title(const NiloCall& call);
// The converted call once its tool is proven to be makeable; throws like tool().
NiloCall validated(const NiloCall& call);
// A planner's raw plan checked against the shot tools.
NiloPlan validate(const NiloRawPlan& raw, const QString& request, NiloPlannerKind planner);
// The services the plan's steps need in this context, each once, in order of first need.
// Steps whose tool cannot be made are left out.
std::vector<ShotNiloService> neededServices(const NiloPlan& plan, const ShotNiloContext& context);
// The kinds the privacy scan looks for: the default kinds and those blur_private steps name.
PIIDetector::Kinds privacyKinds(const NiloPlan& plan);

} // namespace ShotNiloTools

} // namespace vistrel
