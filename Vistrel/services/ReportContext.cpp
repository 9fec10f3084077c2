#include "Vistrel/services/ReportContext.h"

#include "Vistrel/services/ReportWriter.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QSysInfo>
#include <QtGlobal>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <utility>

namespace vistrel::ReportContext {
namespace {

// One value in fixed memory. The length is published after the bytes, so a reader in a signal
// handler sees a whole value, or at worst one torn by a change at that very moment (the writer
// turns torn text into valid JSON).
struct Slot {
    std::atomic<int> length{0};
    char bytes[kValueBytes];

    void store(const QString& value) {
        QByteArray utf8 = value.toUtf8();
        qsizetype size = std::min<qsizetype>(utf8.size(), kValueBytes);
        // Back off to the start of a character.
        if (size < utf8.size())
            while (size > 0 && (static_cast<unsigned char>(utf8[size]) & 0xC0) == 0x80) --size;
        length.store(0, std::memory_order_release);
        std::memcpy(bytes, utf8.constData(), std::size_t(size));
        length.store(int(size), std::memory_order_release);
    }

    void write(ReportWriter::Out& out) const {
        const int size = length.load(std::memory_order_acquire);
        out.string(bytes, std::size_t(size));
    }
};

struct Context {
    std::mutex mutex;
    Slot version;
    Slot build;
    Slot windows[kWindows];
    std::atomic<int> windowCount{0};
    Slot log[kLogLines];
    std::atomic<std::uint64_t> logged{0};
    QtMessageHandler previous = nullptr;
    bool capturing = false;
};

// Never destroyed: a crash during the process's exit still finds it.
Context& context() {
    static Context* const made = new Context;
    return *made;
}

const char* levelName(QtMsgType type) {
    switch (type) {
    case QtDebugMsg: return "debug";
    case QtInfoMsg: return "info";
    case QtWarningMsg: return "warning";
    case QtCriticalMsg: return "critical";
    case QtFatalMsg: return "fatal";
    }
    return "message";
}

void keepMessage(QtMsgType type, const QMessageLogContext& where, const QString& message) {
    // The user's name stays out of the paths a line may hold.
    static const QString home = QDir::homePath();
    QString kept = message;
    if (home.size() > 1) kept.replace(home, QStringLiteral("~"));
    appendLog(QStringLiteral("%1 %2: %3")
                  .arg(QDateTime::currentDateTimeUtc().toString(QStringLiteral("HH:mm:ss.zzz")),
                       QLatin1String(levelName(type)), kept));
    QtMessageHandler previous;
    {
        const std::lock_guard lock(context().mutex);
        previous = context().previous;
    }
    if (previous) previous(type, where, message);
    else {
        // Qt's own output, as it would have been without this handler.
        const QByteArray text = qFormatLogMessage(type, where, message).toLocal8Bit() + '\n';
        std::fwrite(text.constData(), 1, std::size_t(text.size()), stderr);
        std::fflush(stderr);
    }
}

} // namespace

void setProgram(const QString& version, const QString& build) {
    Context& c = context();
    const std::lock_guard lock(c.mutex);
    c.version.store(version);
    c.build.store(build);
}

void setWindows(const QStringList& windows) {
    Context& c = context();
    const std::lock_guard lock(c.mutex);
    const int count = int(std::min<qsizetype>(windows.size(), kWindows));
    // Shrinking first: a reader never counts a slot that is being rewritten as a new one.
    c.windowCount.store(std::min(count, c.windowCount.load()), std::memory_order_release);
    for (int i = 0; i < count; ++i) c.windows[i].store(windows[i]);
    c.windowCount.store(count, std::memory_order_release);
}

void appendLog(const QString& line) {
    Context& c = context();
    const std::lock_guard lock(c.mutex);
    const std::uint64_t next = c.logged.load(std::memory_order_relaxed);
    c.log[next % kLogLines].store(line);
    c.logged.store(next + 1, std::memory_order_release);
}

void captureMessages(bool on) {
    Context& c = context();
    std::unique_lock lock(c.mutex);
    if (on == c.capturing) return;
    c.capturing = on;
    if (on) {
        lock.unlock();
        const QtMessageHandler previous = qInstallMessageHandler(keepMessage);
        lock.lock();
        c.previous = previous;
        return;
    }
    const QtMessageHandler previous = std::exchange(c.previous, nullptr);
    lock.unlock();
    // Another handler installed since stays installed (it calls ours, which passes on).
    if (const QtMessageHandler current = qInstallMessageHandler(previous); current != keepMessage)
        qInstallMessageHandler(current);
}

void write(ReportWriter::Out& out) {
    const Context& c = context();
    out.raw("\"version\":");
    c.version.write(out);
    out.raw(",\"build\":");
    c.build.write(out);
    out.raw(",\"windows\":[");
    const int windows = c.windowCount.load(std::memory_order_acquire);
    for (int i = 0; i < windows; ++i) {
        if (i) out.raw(",");
        c.windows[i].write(out);
    }
    out.raw("],\"log\":[");
    const std::uint64_t logged = c.logged.load(std::memory_order_acquire);
    const std::uint64_t first = logged > std::uint64_t(kLogLines) ? logged - kLogLines : 0;
    for (std::uint64_t i = first; i < logged; ++i) {
        if (i > first) out.raw(",");
        c.log[i % kLogLines].write(out);
    }
    out.raw("]");
}

QString buildDescription() {
    return QStringLiteral("Qt %1 (built with %2) · %3 · %4 · kernel %5")
        .arg(QString::fromLatin1(qVersion()), QStringLiteral(QT_VERSION_STR), QSysInfo::prettyProductName(),
             QSysInfo::currentCpuArchitecture(), QSysInfo::kernelVersion());
}

} // namespace vistrel::ReportContext
