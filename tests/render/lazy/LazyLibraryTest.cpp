// FFmpeg is called through stubs that open it on first use; these calls go through the stubs'
// first-call path in a fresh test process.

#include <gtest/gtest.h>

extern "C" {
#include <libavfilter/avfilter.h>
#include <libavutil/avstring.h>
#include <libavutil/crc.h>
#include <libavutil/mem.h>
}

#include <link.h>

#include <array>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

bool isLoaded(const char* soname) {
    struct Search {
        const char* soname;
        bool found = false;
    } search{soname};
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            auto* s = static_cast<Search*>(data);
            if (info->dlpi_name && std::strstr(info->dlpi_name, s->soname)) s->found = true;
            return 0;
        },
        &search);
    return search.found;
}

} // namespace

TEST(LazyLibrary, OpensTheLibraryOnItsFirstCall) {
#ifndef VISTREL_LAZY_LIBRARIES
    GTEST_SKIP() << "this processor's builds link FFmpeg at start";
#endif
    ASSERT_FALSE(isLoaded("libavfilter.so")) << "linked at start: its stubs are not in use";
    EXPECT_GT(avfilter_version(), 0u);
    EXPECT_TRUE(isLoaded("libavfilter.so"));
}

// A variadic call passes the count of its vector arguments in %al and the doubles in the xmm
// registers: the first call's detour through the resolver must leave them all as they were.
TEST(LazyLibrary, FirstCallKeepsEveryArgument) {
    char* text = av_asprintf("%d %.2f %s %.1f %d %.3f %.1f %.1f %.1f %.1f %ld", 7, 2.5, "x", -1.25, 9, 0.125, 1.0, 2.0,
                             3.0, 4.0, 123456789012L);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::string(text), "7 2.50 x -1.2 9 0.125 1.0 2.0 3.0 4.0 123456789012");
    av_free(text);
}

TEST(LazyLibrary, ThreadsCallingFirstTogetherAllReachTheFunction) {
    const std::array<uint8_t, 9> bytes{'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    std::vector<uint32_t> results(16);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < results.size(); ++i)
        threads.emplace_back([&, i] {
            results[i] = av_crc(av_crc_get_table(AV_CRC_32_IEEE_LE), UINT32_MAX, bytes.data(), bytes.size()) ^ UINT32_MAX;
        });
    for (std::thread& thread : threads) thread.join();
    for (uint32_t result : results) EXPECT_EQ(result, 0xCBF43926u); // the CRC-32 check value of "123456789"
}
