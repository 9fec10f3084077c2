#pragma once

#include "Vistrel/studio/state/StudioTool.h"

#include "VistrelCore/assistant/NiloCall.h"
#include "VistrelCore/assistant/NiloPlan.h"

#include <optional>
#include <vector>

namespace vistrel {

// What the Studio asks of a plan besides running it.
namespace NiloPlans {

// A plan made straight from calls (a suggestion, the polish button, a standing rule): built-in,
// understood, one step per call titled by its tool, no notes.
NiloPlan ready(const QString& request, const std::vector<NiloCall>& calls);
// Whether a call means the same in any take: its tool exists, it has no "target" and no
// argument names a moment of one particular recording.
bool isRepeatable(const NiloCall& call);
// Whether the plan may run by itself after every recording.
bool canAlwaysDo(const NiloPlan& plan);
// The voiceover sheet for a voiceover call, else the short-clips sheet for a short-clips call.
std::optional<StudioSheet> studioSheet(const NiloPlan& plan);
// Whether the plan only opens a sheet.
bool onlyOpensSheet(const NiloPlan& plan);

} // namespace NiloPlans

} // namespace vistrel
