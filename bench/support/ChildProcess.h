#pragma once

// Runs a program as a child process and measures it alone: its wall time, its CPU time and its
// peak resident memory, so a benchmark can set one export beside another in the same run. The
// kernel starts a child's peak at its parent's resident size (the child shares the parent's
// memory until it runs the program), so the parent must stay small.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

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

} // namespace vistrel::bench
