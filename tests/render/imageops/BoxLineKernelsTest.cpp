#include "Render/imageops/detail/BoxLineKernels.h"
#include "Render/imageops/detail/SmearKernels.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace vistrel::imageops::detail {
namespace {

// The smear's last step, averaging and mixing at once, against its two plain loops one after the
// other: rows shorter and longer than the vector steps, boxes from a single line to 21, edge
// weights and fractions at their ends.
TEST(BoxLineKernels, MatchTheAveragesThenThePixels) {
    std::mt19937 random(11);
    struct Box {
        int lines;
        uint32_t edgeWeight;
    };
    for (const int width : {1, 7, 8, 9, 10, 17, 480})
        for (const Box box : {Box{1, 0}, Box{3, 255}, Box{21, 128}})
            for (const uint32_t fraction : {0u, 1u, 200u, 255u}) {
                // Every buffer ends where the kernel must stop reading.
                const size_t entries = size_t(width + 1) * 4;
                std::vector<uint32_t> sums(entries);
                std::vector<uint8_t> nearEnd(entries), farEnd(entries);
                for (size_t k = 0; k < entries; ++k) {
                    const bool brightest = k % 5 == 0;
                    sums[k] =
                        brightest ? 255u * uint32_t(box.lines) : random() % (255u * uint32_t(box.lines) + 1);
                    nearEnd[k] = brightest ? 255 : uint8_t(random());
                    farEnd[k] = brightest ? 255 : uint8_t(random());
                }
                const float scale = 256.0f / float(256 * box.lines + 2 * box.edgeWeight);

                std::vector<uint16_t> averages(entries);
                boxAverages(sums.data(), nearEnd.data(), farEnd.data(), box.edgeWeight, scale,
                            averages.data(), int(entries));
                std::vector<uint8_t> expected(size_t(width) * 4);
                linesToPixels(averages.data() + 4, averages.data(), 256 - fraction, fraction, expected.data(),
                              width * 4);

                std::vector<uint8_t> out(size_t(width) * 4 + 1, 0x5a);
                std::vector<uint16_t> scratch;
                boxAveragesToPixels(sums.data(), nearEnd.data(), farEnd.data(), box.edgeWeight, scale,
                                    256 - fraction, fraction, out.data(), width, scratch);
                for (size_t k = 0; k < expected.size(); ++k)
                    ASSERT_EQ(out[k], expected[k])
                        << width << " pixels, box of " << box.lines << ", edge " << box.edgeWeight
                        << ", fraction " << fraction << ", byte " << k;
                EXPECT_EQ(out.back(), 0x5a) << "written past the end";
            }
}

} // namespace
} // namespace vistrel::imageops::detail
