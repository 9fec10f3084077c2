#pragma once

// The applications on the accessibility bus, as its registry lists them. Each is asked only for
// its process, which the bus answers for it: an application still building its tree never holds
// the walk. Callers hold AtspiSession::mutex().

#include "Vistrel/platform/linux/atspi/AtspiSession.h"

#include <atspi/atspi.h>

#include <QtGlobal>

#include <functional>

namespace vistrel::AtspiApplications {

// Calls `visit` with each application and its process, in the registry's order, until it
// answers true.
void each(const std::function<bool(AtspiSession::Ref<AtspiAccessible> application, qint64 processID)>& visit);

// The application of the process; none when it is not on the bus.
AtspiSession::Ref<AtspiAccessible> of(qint64 processID);

} // namespace vistrel::AtspiApplications
