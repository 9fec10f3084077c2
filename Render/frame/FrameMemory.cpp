#include "Render/frame/FrameMemory.h"

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace vistrel {

namespace {

#if defined(__GLIBC__)
constexpr int kHeldFreeTop = 512 * 1024 * 1024;
// The C library's own threshold, which stops adapting once the mapping threshold is set.
constexpr int kRestingFreeTop = 128 * 1024;

std::mutex settingsMutex;
std::atomic<bool> configured{false};
bool holding = true; // under settingsMutex

void applyTrimThreshold() {
    mallopt(M_TRIM_THRESHOLD, holding ? kHeldFreeTop : kRestingFreeTop);
}
#endif

#if defined(__linux__) && defined(MADV_NOHUGEPAGE)
// Takes back every request for huge pages made over this process's private memory. A request
// outlives the block it was made for: x264 asks for them over each of its frames (blocks of 4-6 MB
// from the heap), and once they are freed the heap's small blocks land there, each fault fills a
// whole 2 MB page and the kernel's collector gathers partly used ranges into whole pages again, so
// the heap's resident memory grew with every take by far more than it held. Pages that are whole
// already stay so until the trim frees their unused parts.
void forgetHugePageRequests() {
    std::FILE* smaps = std::fopen("/proc/self/smaps", "re");
    if (!smaps) return;
    char* line = nullptr;
    std::size_t capacity = 0;
    std::uintptr_t begin = 0, end = 0;
    while (getline(&line, &capacity, smaps) > 0) {
        unsigned long first = 0, last = 0;
        char permissions[5] = {};
        if (std::sscanf(line, "%lx-%lx %4s", &first, &last, permissions) == 3) {
            // Only memory the process writes privately: libraries' and files' mappings ask none.
            const bool privateWritable = permissions[1] == 'w' && permissions[3] == 'p';
            begin = privateWritable ? first : 0;
            end = last;
        } else if (begin != 0 && std::strncmp(line, "VmFlags:", 8) == 0 && std::strstr(line, " hg")) {
            madvise(reinterpret_cast<void*>(begin), end - begin, MADV_NOHUGEPAGE);
        }
    }
    std::free(line);
    std::fclose(smaps);
}
#endif

} // namespace

void reuseFreedFrameMemory() {
#if defined(__GLIBC__)
    // Every frame makes renderers: after the first call this is one load.
    if (configured.load(std::memory_order_acquire)) return;
    const std::lock_guard lock(settingsMutex);
    if (configured.load(std::memory_order_relaxed)) return;
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    applyTrimThreshold();
    configured.store(true, std::memory_order_release);
#endif
}

void holdFreedFrameMemory(bool hold) {
#if defined(__GLIBC__)
    const std::lock_guard lock(settingsMutex);
    holding = hold;
    if (configured.load(std::memory_order_relaxed)) applyTrimThreshold();
#else
    (void)hold;
#endif
}

void shareThreadHeaps() {
#if defined(__GLIBC__)
    constexpr int kHeaps = 2;
    if (std::getenv("MALLOC_ARENA_MAX") == nullptr) mallopt(M_ARENA_MAX, kHeaps);
#endif
}

void giveBackFreedMemory() {
#if defined(__linux__) && defined(MADV_NOHUGEPAGE)
    forgetHugePageRequests();
#endif
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

QImage frameCanvas(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    // Transparent huge pages are 2 MB on x86-64. A 1080p canvas's columns fit the TLB as they are
    // (measured no faster with huge pages); a 2160p canvas's shallow smear is 5-8 % faster.
    constexpr std::uintptr_t kHugePage = 2 * 1024 * 1024;
    constexpr qsizetype kLeastAdvised = 16 * 1024 * 1024;
    if (image.sizeInBytes() >= kLeastAdvised) {
        const auto begin = reinterpret_cast<std::uintptr_t>(image.bits());
        const std::uintptr_t first = (begin + kHugePage - 1) & ~(kHugePage - 1);
        const std::uintptr_t end = (begin + std::uintptr_t(image.sizeInBytes())) & ~(kHugePage - 1);
        // Only advice: where the kernel declines, the canvas keeps its small pages.
        if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
    }
#endif
    return image;
}

} // namespace vistrel
