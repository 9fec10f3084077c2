#pragma once

#include "VistrelCore/assistant/NiloContext.h"
#include "VistrelCore/assistant/NiloElementMatcher.h"

#include <QString>

namespace vistrel {

class Project;

// How the tools that take a target find it: the recording's clicks, guide steps and narration
// first, then the on-screen search results stored under the target's phrase.
namespace TargetSearch {

// Whether the on-screen search must run first: nothing in the project matches and the context
// holds no entry (even an empty one) for the target's phrase.
bool needsScreenSearch(const QString& target, const Project& project, const NiloContext& context);
// The match, or NiloToolError::unavailable "I couldn't find “…” …".
NiloElementMatcher::Match find(const QString& target, const Project& project, const NiloContext& context);

} // namespace TargetSearch

} // namespace vistrel
