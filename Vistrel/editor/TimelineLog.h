#pragma once

#include <QLoggingCategory>

namespace vistrel {

// The editor's timeline diagnostics ("vistrel.timeline"): slow derivations and the like.
Q_DECLARE_LOGGING_CATEGORY(timelineLog)

} // namespace vistrel
