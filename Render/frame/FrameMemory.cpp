#include "Render/frame/FrameMemory.h"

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

void reuseFreedFrameMemory() {
#if defined(__GLIBC__)
    static std::once_flag once;
    std::call_once(once, [] {
        mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
        mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
    });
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
