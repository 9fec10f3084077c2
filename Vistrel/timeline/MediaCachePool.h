#pragma once

class QThreadPool;

namespace vistrel {

// The low-priority threads that decode timeline thumbnails and audio levels, kept apart from
// the global pool so that a long analysis never holds up preview or export work.
QThreadPool* mediaCachePool();

// Runs `action` on the main thread on a later turn of its event loop; dropped when the
// application is already gone. Safe on any thread.
template <typename Action>
void onMainThread(Action action);

} // namespace vistrel

#include <QCoreApplication>
#include <QMetaObject>

namespace vistrel {

template <typename Action>
void onMainThread(Action action) {
    if (QCoreApplication* application = QCoreApplication::instance())
        QMetaObject::invokeMethod(application, std::move(action), Qt::QueuedConnection);
}

} // namespace vistrel
