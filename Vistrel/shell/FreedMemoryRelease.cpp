#include "Vistrel/shell/FreedMemoryRelease.h"

#include "Render/frame/FrameMemory.h"

namespace vistrel {

namespace {

// Long enough for a closed window's jobs and a take's writers to let go of what they hold.
constexpr int kSettleMs = 3000;

} // namespace

FreedMemoryRelease::FreedMemoryRelease(QObject* parent) : QObject(parent) {
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    connect(&settle_, &QTimer::timeout, this, [] { giveBackFreedMemory(); });
}

void FreedMemoryRelease::request() { settle_.start(); }

} // namespace vistrel
