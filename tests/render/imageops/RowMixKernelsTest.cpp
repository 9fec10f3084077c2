#include "Render/imageops/detail/RowMixKernels.h"
#include "Render/imageops/detail/TransposeKernels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace vistrel::imageops::detail {
namespace {

// Random bytes with the extremes among them, so that the largest sums and both ends of the
// signed range the vector forms work in are reached.
std::vector<uint8_t> bytes(size_t count, std::mt19937& random) {
    std::vector<uint8_t> out(count);
    for (size_t i = 0; i < count; ++i)
        out[i] = i % 7 == 0 ? 255 : i % 11 == 0 ? 0 : uint8_t(random());
    return out;
}

TEST(RowMixKernels, MixBytesMatchesTheByteFormulaForEveryWeightAndLength) {
    std::mt19937 random(3);
    // Weights that sum to 256 take a shorter form that starts from the heavier input: the
    // splits on either side of an even one are among them.
    const std::pair<uint32_t, uint32_t> weights[] = {{256, 0},   {0, 256},   {255, 1},   {1, 255},
                                                     {128, 128}, {127, 129}, {129, 127}, {37, 219},
                                                     {0, 0},     {255, 0},   {100, 100}, {0, 1}};
    for (const size_t count : {0, 1, 31, 32, 33, 100, 7680})
        for (const auto& [wa, wb] : weights) {
            // Each input sits at the end of its buffer, so reading past it would be caught.
            const std::vector<uint8_t> a = bytes(count, random), b = bytes(count, random);
            std::vector<uint8_t> out(count + 1, 0x5a);
            mixBytes(a.data(), wa, b.data(), wb, out.data(), count);
            for (size_t i = 0; i < count; ++i)
                ASSERT_EQ(out[i], (wa * a[i] + wb * b[i] + 128) >> 8)
                    << count << " bytes, weights " << wa << "/" << wb << ", byte " << i;
            EXPECT_EQ(out[count], 0x5a) << "written past the end";
        }
}

// A row's runs, and the pixels it has: one run over rows of every length the eight-at-a-time
// form splits differently, then runs of several offsets: short ones that reach into the next run,
// one of exactly eight, runs whose last eight back up over outputs they made, and a short run at
// the row's end that the plain loop makes.
struct NeighbourRunsCase {
    int pixels;
    std::vector<NeighbourRun> runs;
};

std::vector<NeighbourRunsCase> neighbourRunsCases() {
    std::vector<NeighbourRunsCase> cases;
    for (const int pixels : {0, 1, 7, 8, 9, 17, 1920})
        cases.push_back({pixels, {{0, pixels, 0}}});
    cases.push_back({40, {{0, 8, 2}, {3, 9, 1}, {12, 8, 3}, {20, 17, 0}, {37, 3, 2}}});
    cases.push_back({26, {{0, 8, 0}, {1, 8, 1}, {2, 24, 2}}});
    return cases;
}

TEST(RowMixKernels, MixNeighboursMatchesTheByteFormulaInEveryRun) {
    std::mt19937 random(5);
    for (const auto& [pixels, runs] : neighbourRunsCases())
        for (const bool withMean : {false, true}) {
            // Each output takes the offset of the last run that makes it.
            std::vector<int> offsets(size_t(pixels), -1);
            int reach = pixels + 1;
            for (const NeighbourRun& run : runs)
                for (int o = run.begin; o < run.begin + run.count; ++o) {
                    offsets[size_t(o)] = run.offset;
                    reach = std::max(reach, o + run.offset + 2);
                }
            // The input ends where the last pair read ends, so reading past it would be caught.
            const std::vector<uint8_t> in = bytes(size_t(reach) * 4, random);
            const std::vector<uint8_t> mean = bytes(size_t(pixels) * 4, random);
            std::vector<uint8_t> far(static_cast<size_t>(pixels));
            std::vector<int16_t> farWeights(size_t(pixels) * 2);
            for (int i = 0; i < pixels; ++i) {
                far[size_t(i)] = i % 5 == 0 ? 0 : i % 5 == 1 ? 255 : uint8_t(random());
                spreadNeighbourWeight(far[size_t(i)], farWeights.data() + size_t(i) * 2);
            }
            std::vector<uint8_t> out(size_t(pixels) * 4 + 1, 0x5a);
            mixNeighbours(in.data(), runs, farWeights.data(), withMean ? mean.data() : nullptr, out.data());
            for (int c = 0; c < pixels * 4; ++c) {
                const uint32_t w = far[size_t(c / 4)];
                const size_t near = size_t(c + offsets[size_t(c / 4)] * 4);
                uint32_t expected = ((256 - w) * in[near] + w * in[near + 4] + 128) >> 8;
                if (withMean) expected = (mean[size_t(c)] + expected + 1) >> 1;
                ASSERT_EQ(out[size_t(c)], expected)
                    << pixels << " pixels in " << runs.size() << " runs, mean " << withMean << ", byte " << c;
            }
            EXPECT_EQ(out.back(), 0x5a) << "written past the end";
        }
}

TEST(TransposeKernels, TurnsBlocksOfEveryShapeWithinTheirStrides) {
    std::mt19937 random(9);
    for (const auto& [rows, columns] : {std::pair{1, 1}, {8, 8}, {7, 9}, {40, 33}, {65, 8}, {3, 100}}) {
        const ptrdiff_t inStride = rows + 5, outStride = columns + 3;
        std::vector<uint32_t> in(size_t(columns) * size_t(inStride));
        for (uint32_t& pixel : in)
            pixel = uint32_t(random());
        std::vector<uint32_t> out(size_t(rows) * size_t(outStride), 0xdeadbeef);
        transposePixels(in.data(), inStride, out.data(), outStride, rows, columns);
        for (int r = 0; r < rows; ++r)
            for (ptrdiff_t c = 0; c < outStride; ++c)
                ASSERT_EQ(out[size_t(r * outStride + c)],
                          c < columns ? in[size_t(c * inStride + r)] : 0xdeadbeef)
                    << rows << "x" << columns << " at " << r << ", " << c;
    }
}

} // namespace
} // namespace vistrel::imageops::detail
