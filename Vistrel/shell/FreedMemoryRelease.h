#pragma once

// Gives the memory freed by finished work back to the system (giveBackFreedMemory) a little
// after the work is over: the frames of a finished take, of a closed Studio, of an export. Asked
// for several times in a row, it gives back once, after the last request has settled, so the
// threads that are still letting go of their frames are done. The jobs a closed window or a
// finished take leaves on the background pool (its pictures, its project's new thumbnail) free
// theirs later still: while the pool is busy it waits for it, up to a bound, since what they free
// after the give-back stays with the process. Main thread only.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

class QThreadPool;

namespace vistrel {

class FreedMemoryRelease : public QObject {
    Q_OBJECT
public:
    struct Options {
        // Long enough for a closed window's jobs and a take's writers to let go of what they hold.
        int settleMs = 3000;
        // How often a busy pool is looked at again, and how long it is waited for at most.
        int busyRetryMs = 500;
        int longestWaitMs = 30000;
        // The global pool when none.
        QThreadPool* pool = nullptr;
        // giveBackFreedMemory when none.
        std::function<void()> giveBack;
    };

    explicit FreedMemoryRelease(QObject* parent = nullptr);
    FreedMemoryRelease(Options options, QObject* parent = nullptr);

    void request();

private:
    void settled();

    Options options_;
    QTimer settle_;
    QElapsedTimer sinceRequest_;
};

} // namespace vistrel
