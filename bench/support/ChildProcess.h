#pragma once

// Runs a program as a child process and measures it alone: its wall time, its CPU time and its
// peak resident memory, so a benchmark can set one export beside another in the same run. The
// kernel starts a child's peak at its parent's resident size (the child shares the parent's
// memory until it runs the program), so the parent must stay small.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <QDir>
#include <QFile>

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <vector>

extern char** environ;

namespace vistrel::bench {

struct ChildRun {
    double seconds = 0;
    double cpuSeconds = 0; // user and system
    double peakMiB = 0;
};

// Runs `program` (found on the PATH) with `arguments`, its standard output into `outputPath`
// when one is given. Nothing when it cannot start or does not exit with 0.
inline std::optional<ChildRun> runChildProcess(const QString& program, const QStringList& arguments,
                                               const QString& outputPath = {}) {
    std::vector<QByteArray> storage{program.toLocal8Bit()};
    for (const QString& a : arguments)
        storage.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& a : storage)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const QByteArray output = outputPath.toLocal8Bit();
    if (!output.isEmpty())
        posix_spawn_file_actions_addopen(&actions, 1, output.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return std::nullopt;
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    const auto seconds = [](timeval t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return ChildRun{elapsed.count(), seconds(usage.ru_utime) + seconds(usage.ru_stime),
                    double(usage.ru_maxrss) / 1024.0};
}

// The same, and the CPU time of every process the child started counted in: this process becomes
// the subreaper of its descendants (PR_SET_CHILD_SUBREAPER), so helpers orphaned when their parent
// exits come back to it, and once the child has exited every descendant left is waited for (given
// `lingerSeconds`, then killed). Those a descendant waited for itself are in its own figures. The
// time is still the child's own, to its exit; `helpers` counts the descendants reaped here.
struct ChildTreeRun : ChildRun {
    int helpers = 0;
};
inline std::optional<ChildTreeRun> runChildProcessTree(const QString& program, const QStringList& arguments,
                                                       const QString& outputPath = {}, double lingerSeconds = 10) {
    static const bool subreaper = ::prctl(PR_SET_CHILD_SUBREAPER, 1) == 0;
    if (!subreaper) return std::nullopt;
    const std::optional<ChildRun> run = runChildProcess(program, arguments, outputPath);
    if (!run) return std::nullopt;
    ChildTreeRun tree{*run};
    const auto seconds = [](timeval t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(lingerSeconds);
    for (bool killed = false;;) {
        int status = 0;
        rusage usage{};
        const pid_t reaped = wait4(-1, &status, WNOHANG, &usage);
        if (reaped > 0) {
            tree.cpuSeconds += seconds(usage.ru_utime) + seconds(usage.ru_stime);
            ++tree.helpers;
            continue;
        }
        if (reaped < 0) break; // none left
        if (!killed && std::chrono::steady_clock::now() > deadline) {
            // Still running: this process's children now, found by their parent.
            const QDir processes(QStringLiteral("/proc"));
            for (const QString& entry : processes.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
                QFile stat(processes.filePath(entry + QStringLiteral("/stat")));
                if (!stat.open(QIODevice::ReadOnly)) continue;
                const QByteArray text = stat.readAll();
                const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
                const qlonglong pid = entry.toLongLong();
                if (pid > 0 && fields.size() > 1 && fields[1].toLongLong() == ::getpid()) ::kill(pid_t(pid), SIGKILL);
            }
            killed = true;
        }
        ::usleep(2000);
    }
    return tree;
}

} // namespace vistrel::bench
