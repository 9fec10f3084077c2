// Reading a small document as the stores do (FileOperations::readFile under the default limit of
// 256 MB): the time per read, and what each read asks the C library for, counted by wrapping
// malloc and realloc in this program: the largest single request and all bytes requested. A
// reader that asks for its limit, or for a fixed piece larger than the file, shows here.
//
//     build/bench/bench_read_file

#include "VistrelCore/support/FileOperations.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstddef>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);
}

namespace {

std::atomic<bool> counting{false};
std::atomic<std::size_t> largestRequest{0};
std::atomic<std::size_t> requestedBytes{0};

void count(std::size_t size) {
    if (!counting.load(std::memory_order_relaxed)) return;
    requestedBytes.fetch_add(size, std::memory_order_relaxed);
    std::size_t largest = largestRequest.load(std::memory_order_relaxed);
    while (size > largest && !largestRequest.compare_exchange_weak(largest, size, std::memory_order_relaxed)) {
    }
}

} // namespace

extern "C" void* malloc(std::size_t size) {
    count(size);
    return __libc_malloc(size);
}

extern "C" void* realloc(void* pointer, std::size_t size) {
    count(size);
    return __libc_realloc(pointer, size);
}

namespace {

void readSmallFile(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("project.json"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(state.range(0), 'x')) != state.range(0)) {
            state.SkipWithError("the file could not be written");
            return;
        }
    }
    std::size_t reads = 0;
    largestRequest = 0;
    requestedBytes = 0;
    for (auto _ : state) {
        counting = true;
        QByteArray bytes = vistrel::FileOperations::readFile(path);
        counting = false;
        benchmark::DoNotOptimize(bytes);
        ++reads;
    }
    state.counters["largest request B"] = double(largestRequest.load());
    state.counters["requested B per read"] = double(requestedBytes.load()) / double(std::max<std::size_t>(1, reads));
    state.SetBytesProcessed(std::int64_t(reads) * state.range(0));
}
BENCHMARK(readSmallFile)->Arg(300)->Arg(20 << 10)->Arg(1 << 20);

} // namespace

BENCHMARK_MAIN();
