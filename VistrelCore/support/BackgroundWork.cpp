#include "VistrelCore/support/BackgroundWork.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

namespace vistrel {
namespace {

struct Registry {
    std::mutex lock; // guards pools
    std::vector<QThreadPool*> pools;
    std::atomic<int> draining{0};
    std::mutex stopLock; // guards stop
    std::stop_source stop;
};

// Never destroyed: pools may be released during the process's own exit.
Registry& registry() {
    static Registry* const instance = new Registry;
    return *instance;
}

// The adopted pools, latest first, then the global one.
std::vector<QThreadPool*> poolsInDrainOrder() {
    Registry& r = registry();
    std::vector<QThreadPool*> pools;
    {
        const std::lock_guard guard(r.lock);
        pools.assign(r.pools.rbegin(), r.pools.rend());
    }
    pools.push_back(QThreadPool::globalInstance());
    return pools;
}

bool anyRunning() {
    const std::vector<QThreadPool*> pools = poolsInDrainOrder();
    return std::any_of(pools.begin(), pools.end(), [](QThreadPool* pool) { return pool->activeThreadCount() > 0; });
}

} // namespace

BackgroundWork::BackgroundWork(QCoreApplication& app) {
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &app, &BackgroundWork::drain, Qt::DirectConnection);
}

BackgroundWork::~BackgroundWork() { drain(); }

void BackgroundWork::adopt(QThreadPool& pool) {
    Registry& r = registry();
    const std::lock_guard guard(r.lock);
    if (std::find(r.pools.begin(), r.pools.end(), &pool) == r.pools.end()) r.pools.push_back(&pool);
}

void BackgroundWork::release(QThreadPool& pool) {
    Registry& r = registry();
    const std::lock_guard guard(r.lock);
    r.pools.erase(std::remove(r.pools.begin(), r.pools.end(), &pool), r.pools.end());
}

bool BackgroundWork::stopping() { return registry().draining.load() > 0; }

std::stop_token BackgroundWork::stopToken() {
    Registry& r = registry();
    const std::lock_guard guard(r.stopLock);
    return r.stop.get_token();
}

void BackgroundWork::drain() {
    Registry& r = registry();
    ++r.draining;
    {
        const std::lock_guard guard(r.stopLock);
        r.stop.request_stop();
    }
    // A running job may queue more work, in its own pool or another: drain until all are idle.
    do {
        for (QThreadPool* pool : poolsInDrainOrder()) {
            // Qt's global pool runs the pieces other jobs wait for (an export's frames, say):
            // dropping them would leave those jobs waiting for ever, so its queue is run out.
            if (pool != QThreadPool::globalInstance()) pool->clear();
            pool->waitForDone();
        }
    } while (anyRunning());
    {
        const std::lock_guard guard(r.stopLock);
        r.stop = std::stop_source();
    }
    --r.draining;
}

} // namespace vistrel
