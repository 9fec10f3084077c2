// Reading the input log file of a one-hour and an eight-hour take: the whole-text reader that
// `InputLogFile::read` used before (read the file, decode it) against the streaming reader it uses
// now, each in a fresh process of its own so that its peak resident memory is its own. Prints CPU
// time (best of --rounds) and peak memory of both, and their ratios. Targets: one hour in under
// 200 ms, eight hours with a peak under 400 MB.
//
//   bench_input_log_read [--rounds=N] [--hours=1,8]

#include "VistrelCore/inputs/InputLogFile.h"
#include "support/TakeInputLog.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>

using namespace vistrel;

namespace {

double cpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double peakMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// The child's side: reads `path` once, the old way or the new, and prints its CPU time, its peak
// memory, its memory before the read, and a digest of what it read.
int readOnce(const std::string& way, const QString& path) {
    const double before = peakMiB();
    const double start = cpuMilliseconds();
    std::optional<InputLog> log;
    if (way == "new") {
        log = InputLogFile::read(path);
    } else {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return 1;
        log = InputLogFile::decode(file.readAll());
    }
    const double cpu = cpuMilliseconds() - start;
    if (!log) return 1;
    double digest = 0;
    for (const CursorSample& sample : log->cursor) digest += sample.t + sample.x * 3 + sample.y * 7 + sample.shape;
    std::printf("%.3f %.3f %.3f %zu %zu %zu %.17g\n", cpu, peakMiB(), before, log->cursor.size(), log->clicks.size(),
                log->keys.size(), digest);
    return 0;
}

struct Reading {
    double cpuMs = 1e300;
    double peakMiB = 0;
    double baseMiB = 0;
    std::string digest;
};

std::optional<Reading> measure(const char* self, const std::string& way, const QString& path, int rounds) {
    Reading result;
    for (int round = 0; round < rounds; ++round) {
        const std::string command = std::string(self) + " --child=" + way + " '" + path.toStdString() + "'";
        FILE* child = popen(command.c_str(), "r");
        if (!child) return std::nullopt;
        char line[512] = {};
        const bool read = std::fgets(line, sizeof line, child) != nullptr;
        if (pclose(child) != 0 || !read) return std::nullopt;
        double cpu = 0, peak = 0, base = 0;
        int used = 0;
        if (std::sscanf(line, "%lf %lf %lf%n", &cpu, &peak, &base, &used) != 3) return std::nullopt;
        result.cpuMs = std::min(result.cpuMs, cpu);
        result.peakMiB = std::max(result.peakMiB, peak);
        result.baseMiB = base;
        result.digest = line + used;
    }
    return result;
}

} // namespace

int main(int argc, char** argv) {
    int rounds = 3;
    std::string hours = "1,8";
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.rfind("--child=", 0) == 0 && i + 1 < argc)
            return readOnce(argument.substr(8), QString::fromLocal8Bit(argv[i + 1]));
        if (argument.rfind("--rounds=", 0) == 0) rounds = std::max(1, std::atoi(argument.c_str() + 9));
        if (argument.rfind("--hours=", 0) == 0) hours = argument.substr(8);
    }
    const QTemporaryDir folder;
    std::printf("%-6s %10s %10s %7s %12s %12s %7s\n", "take", "old ms", "new ms", "ratio", "old peak MiB",
                "new peak MiB", "ratio");
    for (const QString& entry : QString::fromStdString(hours).split(QLatin1Char(','))) {
        const int takeHours = entry.toInt();
        if (takeHours <= 0) continue;
        const QString path = folder.filePath(QStringLiteral("input-%1h.json").arg(takeHours));
        InputLogFile::write(bench::makeTakeInputLog(takeHours * 3600.0), path);
        const std::optional<Reading> before = measure(argv[0], "old", path, rounds);
        const std::optional<Reading> now = measure(argv[0], "new", path, rounds);
        if (!before || !now) {
            std::fprintf(stderr, "reading %s failed\n", qPrintable(path));
            return 1;
        }
        if (before->digest != now->digest) {
            std::fprintf(stderr, "the readers disagree on %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%-6s %10.1f %10.1f %6.1fx %12.1f %12.1f %6.1fx   (%.1f MB, process before reading %.1f MiB)\n",
                    qPrintable(QStringLiteral("%1 h").arg(takeHours)), before->cpuMs, now->cpuMs,
                    before->cpuMs / now->cpuMs, before->peakMiB, now->peakMiB, before->peakMiB / now->peakMiB,
                    double(QFile(path).size()) / 1e6, now->baseMiB);
    }
    return 0;
}
