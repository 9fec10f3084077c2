#include "Vistrel/support/BackgroundPriority.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace vistrel {

void lowerThisThread(int niceness) {
    const auto thread = id_t(::syscall(SYS_gettid));
    ::setpriority(PRIO_PROCESS, thread, niceness);
}

} // namespace vistrel
