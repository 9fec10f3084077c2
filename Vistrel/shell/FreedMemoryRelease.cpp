#include "Vistrel/shell/FreedMemoryRelease.h"

#include "Render/frame/FrameMemory.h"

#include <QThreadPool>

namespace vistrel {

FreedMemoryRelease::FreedMemoryRelease(QObject* parent) : FreedMemoryRelease(Options(), parent) {}

FreedMemoryRelease::FreedMemoryRelease(Options options, QObject* parent)
    : QObject(parent), options_(std::move(options)) {
    if (!options_.pool) options_.pool = QThreadPool::globalInstance();
    if (!options_.giveBack) options_.giveBack = [] { giveBackFreedMemory(); };
    settle_.setSingleShot(true);
    connect(&settle_, &QTimer::timeout, this, &FreedMemoryRelease::settled);
}

void FreedMemoryRelease::request() {
    sinceRequest_.start();
    settle_.start(options_.settleMs);
}

void FreedMemoryRelease::settled() {
    if (options_.pool->activeThreadCount() > 0 && sinceRequest_.elapsed() < options_.longestWaitMs) {
        settle_.start(options_.busyRetryMs);
        return;
    }
    options_.giveBack();
}

} // namespace vistrel
