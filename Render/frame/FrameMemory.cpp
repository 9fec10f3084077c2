#include "Render/frame/FrameMemory.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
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
