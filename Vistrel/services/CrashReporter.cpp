#include "Vistrel/services/CrashReporter.h"

#include "Vistrel/services/ReportContext.h"
#include "Vistrel/services/ReportWriter.h"

#include <QByteArray>
#include <QUuid>

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <execinfo.h>
#include <unistd.h>

namespace vistrel::CrashReporter {
namespace {

constexpr std::array kFatalSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS};

// Made before any signal, read by the handler.
char folder[ReportWriter::kMaxPath + 1];
char reportID[9];
ReportWriter::SymbolPipe symbols;
std::array<struct sigaction, kFatalSignals.size()> previous{};
pid_t mainThread = 0;
bool installed = false;
// The thread writing a report; 0 while none is.
std::atomic<pid_t> reporting{0};
// A stack of its own for the handler, so a stack overflow on the main thread is reported too.
alignas(16) char handlerStack[64 * 1024];

// Hands the signal to the handler it had before (normally the default, which ends the process)
// and raises it again; it arrives once this handler returns.
void raiseAgain(int signal) {
    for (std::size_t i = 0; i < kFatalSignals.size(); ++i)
        if (kFatalSignals[i] == signal) ::sigaction(signal, &previous[i], nullptr);
    ::raise(signal);
}

void onFatalSignal(int signal, siginfo_t* info, void*) {
    const pid_t self = ::gettid();
    pid_t none = 0;
    if (!reporting.compare_exchange_strong(none, self)) {
        // A fault while reporting ends the process at once; another thread's fault waits for the
        // report under way, whose raised signal ends the process.
        if (none == self) raiseAgain(signal);
        else
            for (;;) ::pause();
        return;
    }
    const long long now = ReportWriter::nowSeconds();
    if (const int fd = ReportWriter::create(folder, reportID, now); fd >= 0) {
        {
            ReportWriter::Out out(fd);
            out.raw("{\"kind\":\"crash\",\"signal\":").string(ReportWriter::signalName(signal));
            out.raw(",\"signalNumber\":").number(signal);
            out.raw(",\"code\":").number(info ? info->si_code : 0);
            out.raw(",\"address\":\"").hex(reinterpret_cast<std::uintptr_t>(info ? info->si_addr : nullptr));
            out.raw("\",\"time\":").number(now);
            out.raw(",\"pid\":").number(::getpid());
            out.raw(",\"thread\":").string(self == mainThread ? "main" : "other");
            out.raw(",");
            ReportContext::write(out);
            void* frames[ReportWriter::kMaxFrames];
            const int count = ::backtrace(frames, ReportWriter::kMaxFrames);
            out.raw(",\"frames\":");
            symbols.writeFrames(out, frames, count);
            out.raw("}\n");
        }
        ::fsync(fd);
        ::close(fd);
    }
    raiseAgain(signal);
}

void setFolder(const QString& path) {
    const QByteArray bytes = path.toLocal8Bit();
    const std::size_t size = std::min<std::size_t>(std::size_t(bytes.size()), ReportWriter::kMaxPath);
    std::memcpy(folder, bytes.constData(), size);
    folder[size] = '\0';
}

} // namespace

void install(const QString& path) {
    setFolder(path);
    if (installed) return;
    const QByteArray id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper().left(8).toLatin1();
    std::memcpy(reportID, id.constData(), std::size_t(id.size()));
    reportID[id.size()] = '\0';
    symbols.open();
    mainThread = ::gettid();
    stack_t current{};
    if (::sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE)) {
        stack_t own{};
        own.ss_sp = handlerStack;
        own.ss_size = sizeof handlerStack;
        ::sigaltstack(&own, nullptr);
    }
    struct sigaction action {};
    action.sa_sigaction = onFatalSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    for (std::size_t i = 0; i < kFatalSignals.size(); ++i) ::sigaction(kFatalSignals[i], &action, &previous[i]);
    installed = true;
}

void uninstall() {
    if (!installed) return;
    for (std::size_t i = 0; i < kFatalSignals.size(); ++i) ::sigaction(kFatalSignals[i], &previous[i], nullptr);
    symbols.close();
    installed = false;
}

bool isInstalled() {
    return installed;
}

} // namespace vistrel::CrashReporter
