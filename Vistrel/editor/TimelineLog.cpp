#include "Vistrel/editor/TimelineLog.h"

namespace vistrel {

Q_LOGGING_CATEGORY(timelineLog, "vistrel.timeline")

} // namespace vistrel
