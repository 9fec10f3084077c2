#pragma once

// A hang report when the main thread stops answering: a timer on the main thread beats four
// times a second, and a watching thread of its own notices when no beat came for `after`. It
// then takes the main thread's stack frames (a signal to that thread records them where it
// stands) and writes one JSON report into the diagnostics folder with how long the thread had
// not answered and what `ReportContext` holds. One report per hang: the next one waits until the
// main thread has answered again.
//
// Made, used and destroyed on the main thread; one at a time per process, since the signal that
// takes the frames has one handler.

#include "Vistrel/services/ReportWriter.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <pthread.h>
#include <thread>

class QTimer;

namespace vistrel {

class HangWatchdog : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kBeat{250};
    static constexpr std::chrono::milliseconds kDefaultAfter{5000};

    struct Options {
        QString folder;
        std::chrono::milliseconds after = kDefaultAfter;
        // Run on the main thread every few beats: refreshes what the reports say (the windows).
        std::function<void()> refresh;
        // Run on the watching thread after each report is written (the folder is pruned).
        std::function<void()> written;
    };

    explicit HangWatchdog(Options options, QObject* parent = nullptr);
    ~HangWatchdog() override;

    // How many beats the main thread has made, and how many times the watching thread has
    // looked (about once a beat).
    int beats() const { return beats_; }
    std::int64_t looks() const { return looks_.load(); }
    std::int64_t reportsWritten() const { return reports_.load(); }

private:
    void watch(std::stop_token stop);
    void report(std::chrono::steady_clock::duration silent);
    void beat();
    void stop();

    Options options_;
    QTimer* timer_;
    ReportWriter::SymbolPipe symbols_;
    int beats_ = 0;
    std::atomic<std::int64_t> lastBeat_;
    std::atomic<std::int64_t> looks_{0};
    std::atomic<std::int64_t> reports_{0};
    pthread_t mainThread_;
    std::jthread watcher_;
};

} // namespace vistrel
