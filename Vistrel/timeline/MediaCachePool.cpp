#include "Vistrel/timeline/MediaCachePool.h"

#include "VistrelCore/support/BackgroundWork.h"

#include <QThread>
#include <QThreadPool>

namespace vistrel {

QThreadPool* mediaCachePool() {
    static QThreadPool* const pool = [] {
        auto* made = new QThreadPool; // lives until the process ends, as its results may
        made->setMaxThreadCount(2);
        made->setThreadPriority(QThread::LowPriority);
        // Its jobs do not: they are drained before the application object goes.
        BackgroundWork::adopt(*made);
        return made;
    }();
    return pool;
}

} // namespace vistrel
