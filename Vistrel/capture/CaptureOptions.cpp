#include "Vistrel/capture/CaptureOptions.h"

namespace vistrel {

int CaptureOptions::usableFrameRate(std::optional<long long> stored) {
    if (stored && *stored >= kLowestFrameRate && *stored <= kHighestFrameRate) return int(*stored);
    return kDefaultFrameRate;
}

} // namespace vistrel
