#include "Vistrel/platform/linux/portal/OwnWindowsGone.h"

namespace vistrel::OwnWindowsGone {

bool ready(const Seen& seen) {
    if (!seen.newestAge || seen.oursShown) return false;
    if (!seen.sinceLeft) return true;
    return *seen.sinceLeft >= kStreamLagSeconds && *seen.newestAge < *seen.sinceLeft;
}

} // namespace vistrel::OwnWindowsGone
