#include "Render/export/ExportProgress.h"

#include <algorithm>
#include <cmath>

namespace vistrel {

ExportProgress::ExportProgress(Callback callback) : callback_(std::move(callback)) {}

void ExportProgress::report(double fraction) {
    if (std::isnan(fraction)) return;
    const double value = std::clamp(fraction, 0.0, maxWhileRendering);
    const std::lock_guard lock(mutex_);
    if (finished_ || value <= last_) return;
    last_ = value;
    if (callback_) callback_(value);
}

void ExportProgress::finish() {
    const std::lock_guard lock(mutex_);
    if (finished_) return;
    finished_ = true;
    last_ = 1.0;
    if (callback_) callback_(1.0);
}

} // namespace vistrel
