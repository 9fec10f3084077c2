#include "Vistrel/studio/timeline/TimelineAccessibility.h"

namespace vistrel {

void installTimelineAccessibility() {
    AccessibleHosts::install();
}

} // namespace vistrel
