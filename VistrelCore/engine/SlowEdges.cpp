#include "VistrelCore/engine/SlowEdges.h"

#include "VistrelCore/project/Timeline.h"

namespace vistrel {

void SlowEdges::apply(Timeline& timeline) const {
    if (trimStart) timeline.trimStart = *trimStart;
    if (trimEnd) timeline.trimEnd = *trimEnd;
}

} // namespace vistrel
