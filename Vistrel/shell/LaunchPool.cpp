#include "Vistrel/shell/LaunchPool.h"

#include <QThreadPool>

#include <algorithm>
#include <optional>

namespace vistrel::LaunchPool {
namespace {

constexpr int kLaunchThreads = 2;

std::optional<int>& usualSize() {
    static std::optional<int> size;
    return size;
}

} // namespace

void narrow() {
    QThreadPool& pool = *QThreadPool::globalInstance();
    if (usualSize()) return;
    usualSize() = pool.maxThreadCount();
    pool.setMaxThreadCount(std::min(pool.maxThreadCount(), kLaunchThreads));
}

void widen() {
    if (!usualSize()) return;
    QThreadPool::globalInstance()->setMaxThreadCount(*usualSize());
    usualSize().reset();
}

} // namespace vistrel::LaunchPool
