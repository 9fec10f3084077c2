#include "Render/frame/FrameMemory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <malloc.h>
#include <sys/mman.h>

using namespace vistrel;

namespace {

struct Range {
    std::uintptr_t begin = 0, end = 0;
};

// The mappings of this process the kernel marks for huge pages ("hg" among their VmFlags).
std::vector<Range> hugePageMappings() {
    std::vector<Range> ranges;
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    Range current;
    while (std::getline(smaps, line)) {
        std::uintptr_t begin = 0, end = 0;
        char dash = 0;
        std::istringstream fields(line);
        if (fields >> std::hex >> begin >> dash >> end && dash == '-') {
            current = {begin, end};
        } else if (line.starts_with("VmFlags:")) {
            std::istringstream flags(line.substr(8));
            for (std::string flag; flags >> flag;)
                if (flag == "hg") ranges.push_back(current);
        }
    }
    return ranges;
}

std::vector<Range> advisedWithin(const QImage& image) {
    const auto begin = reinterpret_cast<std::uintptr_t>(image.constBits());
    const auto end = begin + std::uintptr_t(image.sizeInBytes());
    std::vector<Range> overlapping;
    for (const Range& r : hugePageMappings())
        if (r.begin < end && r.end > begin) overlapping.push_back(r);
    return overlapping;
}

// How much of the heap that frames come from the blocks below take, in bytes: a thread's own
// heap only shrinks from its top, and only when a free finds the top past the trim threshold.
constexpr std::size_t kBlock = 4 * 1024 * 1024;
constexpr int kBlocks = 6;

// The bytes the heaps of every thread hold from the system after another thread allocates
// frame-sized blocks, touches them and frees them, newest first, so they end at its heap's top.
std::size_t heapBytesAfterAThreadsFrames() {
    std::thread worker([] {
        std::vector<void*> blocks;
        for (int i = 0; i < kBlocks; ++i) {
            blocks.push_back(std::malloc(kBlock));
            static_cast<volatile char*>(blocks.back())[kBlock - 1] = 1;
        }
        for (auto block = blocks.rbegin(); block != blocks.rend(); ++block) std::free(*block);
    });
    worker.join();
    return mallinfo2().arena;
}

} // namespace

// Freed frames stay in the process while frame work is held and go back to the system as they
// are freed once it rests, also from a thread's own heap, which no later trim reaches.
TEST(FrameMemory, FreedFramesStayWhileHeldAndGoBackAtRest) {
    reuseFreedFrameMemory();
    if (heapBytesAfterAThreadsFrames() == 0) GTEST_SKIP() << "the allocator is not the C library's (a sanitizer's)";
    const struct {
        bool hold;
        bool givenBack;
    } cases[] = {{true, false}, {false, true}, {true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hold ? "held" : "resting");
        holdFreedFrameMemory(true);
        const std::size_t before = heapBytesAfterAThreadsFrames(); // the heap at its fullest, kept
        holdFreedFrameMemory(c.hold);
        // The first of these frees finds the top of what the last round kept and trims it too.
        const std::size_t after = heapBytesAfterAThreadsFrames();
        if (c.givenBack)
            EXPECT_LT(after + kBlock * (kBlocks - 1), before);
        else
            EXPECT_GE(after, before);
    }
    holdFreedFrameMemory(true);
}

// A 2160p canvas asks for huge pages over the whole 2 MB pages inside its own bytes, and only
// there; a 1080p canvas, whose columns fit the TLB, asks for none.
TEST(FrameMemory, LargeCanvasesAskForHugePagesWithinTheirOwnBytes) {
    reuseFreedFrameMemory();
    const QImage large = frameCanvas(QSize(3840, 2160));
    ASSERT_FALSE(large.isNull());
    EXPECT_EQ(large.format(), QImage::Format_ARGB32_Premultiplied);
    const std::vector<Range> advised = advisedWithin(large);
    if (advised.empty()) GTEST_SKIP() << "this kernel keeps no huge-page advice";

    constexpr std::uintptr_t kHugePage = 2 * 1024 * 1024;
    const auto begin = reinterpret_cast<std::uintptr_t>(large.constBits());
    const auto end = begin + std::uintptr_t(large.sizeInBytes());
    ASSERT_EQ(advised.size(), 1u);
    EXPECT_EQ(advised.front().begin, (begin + kHugePage - 1) / kHugePage * kHugePage);
    EXPECT_EQ(advised.front().end, end / kHugePage * kHugePage);

    const QImage small = frameCanvas(QSize(1920, 1080));
    ASSERT_FALSE(small.isNull());
    EXPECT_TRUE(advisedWithin(small).empty());
}

// A library that asks for huge pages over a block of the heap (as x264 does over each frame of
// an encoder's thread) leaves the request behind when it frees the block; the give-back takes it
// back, so the small blocks later put there are not filled out to whole 2 MB pages.
TEST(FrameMemory, GiveBackTakesBackHugePageRequestsOverFreedBlocks) {
    reuseFreedFrameMemory();
    constexpr std::size_t kHugePage = 2 * 1024 * 1024;
    constexpr std::size_t kFrame = 3 * kHugePage; // from the heap, below the mapping threshold
    std::uintptr_t begin = 0;
    bool advised = false;
    // A thread's own heap, which the trim does not unmap: the range stays, and so would the request.
    std::thread encoder([&] {
        void* block = std::aligned_alloc(kHugePage, kFrame);
        begin = reinterpret_cast<std::uintptr_t>(block);
        advised = block && madvise(block, kFrame, MADV_HUGEPAGE) == 0;
        std::free(block);
    });
    encoder.join();
    const auto requested = [&] {
        int count = 0;
        for (const Range& r : hugePageMappings()) count += r.begin < begin + kFrame && r.end > begin;
        return count;
    };
    if (!advised || requested() == 0) GTEST_SKIP() << "this kernel keeps no huge-page advice";
    giveBackFreedMemory();
    EXPECT_EQ(requested(), 0);
}
