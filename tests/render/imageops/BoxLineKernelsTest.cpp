#include "Render/imageops/detail/BoxLineKernels.h"
#include "Render/imageops/detail/SmearKernels.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <random>
#include <vector>

namespace vistrel::imageops::detail {
namespace {

struct Box {
    int lines;
    uint32_t edgeWeight;
};

// The smear's last step, averaging and mixing at once, against its two plain loops one after the
// other: rows shorter and longer than the vector steps, boxes from a single line to the longest
// the sums' width holds, edge weights and fractions at their ends. Moving the sums down a row in
// the same pass must leave every sum as moveSums would and the pixels as if moved first; the
// sums before the move wrap around where the entering bytes outweigh them.
template <typename Sum> void expectAveragesThenPixels(std::initializer_list<Box> boxes) {
    std::mt19937 random(11);
    for (const int width : {1, 7, 8, 9, 10, 11, 17, 480})
        for (const Box box : boxes)
            for (const uint32_t fraction : {0u, 1u, 200u, 255u}) {
                // Every buffer ends where the kernel must stop reading.
                const size_t entries = size_t(width + 1) * 4;
                std::vector<Sum> sums(entries);
                std::vector<uint8_t> nearEnd(entries), farEnd(entries);
                for (size_t k = 0; k < entries; ++k) {
                    const bool brightest = k % 5 == 0;
                    sums[k] = Sum(brightest ? 255u * uint32_t(box.lines)
                                            : random() % (255u * uint32_t(box.lines) + 1));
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

                std::vector<uint8_t> entering(entries);
                std::vector<Sum> unmoved(sums);
                for (size_t k = 0; k < entries; ++k) {
                    entering[k] = uint8_t(random());
                    unmoved[k] = Sum(sums[k] - entering[k] + nearEnd[k]);
                }
                for (const bool moving : {false, true}) {
                    std::vector<Sum> given = moving ? unmoved : sums;
                    std::vector<uint8_t> out(size_t(width) * 4 + 1, 0x5a);
                    std::vector<uint16_t> scratch;
                    boxAveragesToPixels(given.data(), moving ? entering.data() : nullptr, nearEnd.data(),
                                        farEnd.data(), box.edgeWeight, scale, 256 - fraction, fraction,
                                        out.data(), width, scratch);
                    const auto where = [&] {
                        return ::testing::Message()
                               << sizeof(Sum) * 8 << "-bit sums" << (moving ? " moving, " : ", ") << width
                               << " pixels, box of " << box.lines << ", edge " << box.edgeWeight << ", fraction "
                               << fraction;
                    };
                    for (size_t k = 0; k < expected.size(); ++k)
                        ASSERT_EQ(out[k], expected[k]) << where() << ", byte " << k;
                    EXPECT_EQ(out.back(), 0x5a) << where() << ": written past the end";
                    ASSERT_EQ(given, sums) << where();
                }
            }
}

TEST(BoxLineKernels, MatchTheAveragesThenThePixels) {
    expectAveragesThenPixels<uint16_t>({{1, 0}, {3, 255}, {21, 128}, {kLargestSixteenBitBox, 255}});
    expectAveragesThenPixels<uint32_t>({{1, 0}, {3, 255}, {21, 128}, {1001, 17}});
}

// Sixteen-bit sums move by the entering and leaving bytes as thirty-two-bit ones do, up to the
// largest box they hold, though the differences wrap around in between.
TEST(BoxLineKernels, SixteenBitSumsMoveAsWideOnes) {
    std::mt19937 random(13);
    for (const int count : {1, 15, 16, 17, 100}) {
        std::vector<uint16_t> narrow(size_t(count), uint16_t(255 * (kLargestSixteenBitBox - 1)));
        std::vector<uint32_t> wide(narrow.begin(), narrow.end());
        std::vector<uint8_t> entering(static_cast<size_t>(count)), leaving(static_cast<size_t>(count));
        for (int k = 0; k < count; ++k) {
            entering[size_t(k)] = k % 3 == 0 ? 255 : uint8_t(random());
            leaving[size_t(k)] = k % 4 == 0 ? 0 : uint8_t(random() % (entering[size_t(k)] + 1u));
        }
        moveSums(narrow.data(), entering.data(), nullptr, count);
        moveSums(wide.data(), entering.data(), nullptr, count);
        moveSums(narrow.data(), leaving.data(), entering.data(), count);
        moveSums(wide.data(), leaving.data(), entering.data(), count);
        for (int k = 0; k < count; ++k)
            ASSERT_EQ(uint32_t(narrow[size_t(k)]), wide[size_t(k)]) << count << " sums, sum " << k;
    }
}

} // namespace
} // namespace vistrel::imageops::detail
