#include "VistrelCore/tools/TargetSearch.h"

#include "VistrelCore/assistant/NiloL10n.h"
#include "VistrelCore/assistant/NiloToolError.h"
#include "VistrelCore/project/Project.h"
#include "VistrelCore/tools/NiloTools.h"

namespace vistrel {

bool TargetSearch::needsScreenSearch(const QString& target, const Project& project, const NiloContext& context) {
    if (NiloElementMatcher::bestMatch(target, project, context.log.clicks)) return false;
    return !context.onScreen.contains(NiloElementMatcher::phrase(target));
}

NiloElementMatcher::Match TargetSearch::find(const QString& target, const Project& project, const NiloContext& context) {
    if (auto match = NiloElementMatcher::bestMatch(target, project, context.log.clicks)) return *match;
    const auto entry = context.onScreen.find(NiloElementMatcher::phrase(target));
    if (entry != context.onScreen.end() && !entry->second.empty()) return entry->second.front();
    throw NiloToolError::unavailable(
        NiloL10n::text("I couldn't find “%1” in your clicks, guide steps, narration or on screen.")
            .arg(NiloTools::cleanTarget(target)));
}

} // namespace vistrel
