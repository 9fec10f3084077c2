#include "Render/imageops/detail/GatherKernels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace vistrel::imageops::detail {
namespace {

uint32_t mixedByHand(uint32_t a, uint32_t b, uint32_t w) {
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const uint32_t channel = ((256 - w) * ((a >> shift) & 0xff) + w * ((b >> shift) & 0xff) + 128) / 256;
        out |= channel << shift;
    }
    return out;
}

struct Columns {
    std::vector<int> first, second;
    std::vector<uint32_t> weights;
};

// Outputs reading a row as a picture scaled by `step` source pixels per output reads it: neighbours,
// clamped at both ends.
Columns scaled(int outputs, double step, int sourceWidth, std::mt19937& random) {
    Columns c;
    for (int i = 0; i < outputs; ++i) {
        const double u = std::clamp((i + 0.5) * step - 0.5, 0.0, sourceWidth - 1.0);
        c.first.push_back(int(u));
        c.second.push_back(std::min(int(u) + 1, sourceWidth - 1));
        c.weights.push_back(random() % 256);
    }
    return c;
}

// Outputs reading anywhere in the row, some pairs the same pixel, weights 0, 255 and 256 among
// them.
Columns scattered(int outputs, int sourceWidth, std::mt19937& random) {
    Columns c;
    for (int i = 0; i < outputs; ++i) {
        c.first.push_back(int(random() % uint32_t(sourceWidth)));
        c.second.push_back(i % 5 == 0 ? c.first.back() : int(random() % uint32_t(sourceWidth)));
        c.weights.push_back(i % 3 == 0 ? (i % 2 ? 255 : 0) : i % 7 == 0 ? 256 : random() % 256);
    }
    return c;
}

TEST(GatherKernels, MixesEveryPairAsTheByteFormulaDoes) {
    std::mt19937 random(7);
    struct Case {
        const char* name;
        int sourceWidth;
        Columns columns;
    };
    std::vector<Case> cases;
    for (const int outputs : {0, 1, 7, 8, 9, 37, 250})
        cases.push_back({"scattered", 300, scattered(outputs, 300, random)});
    // Scales a picture is drawn at: enlarged, as is, reduced up to the half-size levels' limit
    // and beyond; rows shorter than the two loads that pick close pixels.
    for (const double step : {0.5, 0.86, 1.0, 1.16, 1.5, 2.3})
        for (const int sourceWidth : {5, 16, 17, 300})
            cases.push_back({"scaled", sourceWidth,
                             scaled(int(std::ceil(sourceWidth / step)), step, sourceWidth, random)});
    for (const Case& c : cases) {
        // The row sits at the end of its buffer, so reading past it would be caught.
        std::vector<uint32_t> source(size_t(c.sourceWidth));
        for (uint32_t& pixel : source)
            pixel = uint32_t(random());
        source[0] = 0xffffffffu; // the largest sums
        const int count = int(c.columns.first.size());
        const GatherColumns columns(c.columns.first, c.columns.second, c.columns.weights, c.sourceWidth);
        ASSERT_EQ(columns.size(), count);
        std::vector<uint32_t> out(size_t(count) + 1, 0xdeadbeef);
        columns.mixRow(source.data(), out.data());
        for (size_t i = 0; i < size_t(count); ++i)
            ASSERT_EQ(out[i], mixedByHand(source[size_t(c.columns.first[i])],
                                          source[size_t(c.columns.second[i])], c.columns.weights[i]))
                << c.name << ", " << count << " outputs of " << c.sourceWidth << ", output " << i;
        EXPECT_EQ(out[size_t(count)], 0xdeadbeef) << "written past the end";
    }
}

} // namespace
} // namespace vistrel::imageops::detail
