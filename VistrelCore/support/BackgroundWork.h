#pragma once

// The one owner of the background work that outlives the windows: Qt's global pool and the
// pools that live as long as the process (the shared caches' own). Draining drops the jobs still
// queued in the adopted pools, runs out the global pool's queue (other jobs wait for its pieces)
// and waits for the running ones, so no job is left drawing or decoding while the
// application object and the statics it uses are torn down. Long jobs look at stopping() between
// their steps and give up early.
//
// main() and the test programs make one BackgroundWork right after their application object: it
// drains when the application is about to quit, and once more when it is destroyed (last of the
// objects made after it), for anything started while the windows closed.

#include <stop_token>

class QCoreApplication;
class QThreadPool;

namespace vistrel {

class BackgroundWork final {
public:
    explicit BackgroundWork(QCoreApplication& app);
    ~BackgroundWork();
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;

    // Drains `pool` with the rest until release(); pools adopted later are drained first, Qt's
    // global pool last. Any thread.
    static void adopt(QThreadPool& pool);
    // Forgets `pool`, which is about to be destroyed. Main thread, like drain().
    static void release(QThreadPool& pool);
    // Whether a drain is under way. Any thread.
    static bool stopping();
    // Stopped when a drain begins, for jobs that take a stop token (an export, say); a job
    // started after the drain gets a fresh one. Any thread.
    static std::stop_token stopToken();
    // Drops the queued jobs of the adopted pools and waits until none runs, including jobs that
    // running jobs queued meanwhile. Main thread; harmless to repeat.
    static void drain();
};

} // namespace vistrel
