#include "Vistrel/services/HangWatchdog.h"

#include "Vistrel/services/ReportContext.h"

#include <QCoreApplication>
#include <QTimer>
#include <QUuid>

#include <algorithm>
#include <condition_variable>
#include <csignal>
#include <execinfo.h>
#include <mutex>
#include <unistd.h>

namespace vistrel {
namespace {

using Clock = std::chrono::steady_clock;

// Beats between two refreshes of what the reports say.
constexpr int kBeatsPerRefresh = 8;
// How long the watching thread waits for the main thread to record its frames.
constexpr auto kFramesWait = std::chrono::seconds(2);

// The main thread's frames, recorded by the handler on that thread; -1 until it has run.
void* mainFrames[ReportWriter::kMaxFrames];
std::atomic<int> mainFrameCount{-1};
struct sigaction previousAction {};

// A real-time signal no library of this process uses.
int framesSignal() {
    return SIGRTMIN + 5;
}

void onFramesSignal(int) {
    const int count = ::backtrace(mainFrames, ReportWriter::kMaxFrames);
    mainFrameCount.store(count, std::memory_order_release);
}

std::int64_t ticks(Clock::time_point at) {
    return at.time_since_epoch().count();
}

} // namespace

HangWatchdog::HangWatchdog(Options options, QObject* parent)
    : QObject(parent), options_(std::move(options)), timer_(new QTimer(this)), lastBeat_(ticks(Clock::now())),
      mainThread_(::pthread_self()) {
    struct sigaction action {};
    action.sa_handler = onFramesSignal;
    sigemptyset(&action.sa_mask);
    // Whatever the main thread was waiting in goes on waiting.
    action.sa_flags = SA_RESTART;
    ::sigaction(framesSignal(), &action, &previousAction);
    symbols_.open();
    connect(timer_, &QTimer::timeout, this, &HangWatchdog::beat);
    timer_->start(kBeat);
    // The event loop has ended: no beat comes any more, which is no hang.
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &HangWatchdog::stop);
    watcher_ = std::jthread([this](std::stop_token stop) { watch(stop); });
}

HangWatchdog::~HangWatchdog() {
    stop();
    ::sigaction(framesSignal(), &previousAction, nullptr);
    symbols_.close();
}

void HangWatchdog::stop() {
    timer_->stop();
    if (watcher_.joinable()) {
        watcher_.request_stop();
        watcher_.join();
    }
}

void HangWatchdog::beat() {
    lastBeat_.store(ticks(Clock::now()));
    if (++beats_ % kBeatsPerRefresh == 0 && options_.refresh) options_.refresh();
}

void HangWatchdog::watch(std::stop_token stop) {
    std::mutex mutex;
    std::condition_variable_any wake;
    std::int64_t reportedBeat = -1;
    while (!stop.stop_requested()) {
        {
            std::unique_lock lock(mutex);
            wake.wait_for(lock, stop, kBeat, [] { return false; });
        }
        if (stop.stop_requested()) break;
        const std::int64_t last = lastBeat_.load();
        const Clock::duration silent = Clock::now() - Clock::time_point(Clock::duration(last));
        if (silent >= options_.after && last != reportedBeat) {
            report(silent);
            reportedBeat = last;
        }
        ++looks_;
    }
}

void HangWatchdog::report(Clock::duration silent) {
    // The main thread records its frames where it stands.
    mainFrameCount.store(-1, std::memory_order_release);
    int count = 0;
    if (::pthread_kill(mainThread_, framesSignal()) == 0) {
        const Clock::time_point deadline = Clock::now() + kFramesWait;
        while ((count = mainFrameCount.load(std::memory_order_acquire)) < 0 && Clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    count = std::max(count, 0);
    const QByteArray folder = options_.folder.toLocal8Bit();
    const QByteArray id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper().left(8).toLatin1();
    const long long now = ReportWriter::nowSeconds();
    const int fd = ReportWriter::create(folder.constData(), id.constData(), now);
    if (fd < 0) return;
    {
        ReportWriter::Out out(fd);
        out.raw("{\"kind\":\"hang\",\"milliseconds\":")
            .number(std::chrono::duration_cast<std::chrono::milliseconds>(silent).count());
        out.raw(",\"time\":").number(now);
        out.raw(",\"pid\":").number(::getpid());
        out.raw(",\"thread\":\"main\",");
        ReportContext::write(out);
        out.raw(",\"frames\":");
        // The first frame is the handler that recorded them.
        const int skipped = std::min(count, 1);
        symbols_.writeFrames(out, mainFrames + skipped, count - skipped);
        out.raw("}\n");
    }
    ::close(fd);
    ++reports_;
    if (options_.written) options_.written();
}

} // namespace vistrel
