#include "Vistrel/support/LaunchStages.h"

#include <QLoggingCategory>

#include <chrono>

namespace vistrel {
namespace {

Q_LOGGING_CATEGORY(launchLog, "vistrel.launch", QtWarningMsg)

} // namespace

void markLaunchStage(const char* stage) {
    if (!launchLog().isDebugEnabled()) return;
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    qCDebug(launchLog, "%s at %.3f ms", stage, std::chrono::duration<double, std::milli>(now).count());
}

} // namespace vistrel
