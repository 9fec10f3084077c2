// Every operation is a pure function: run all of them from several threads at once and they
// must give byte-identical results to a run on one thread.

#include "Render/imageops/Blend.h"
#include "Render/imageops/ColorMatrix.h"
#include "Render/imageops/DirectionalBlur.h"
#include "Render/imageops/DropShadow.h"
#include "Render/imageops/GaussianBlur.h"
#include "Render/imageops/Noise.h"
#include "Render/imageops/Pixellate.h"
#include "Render/imageops/Twirl.h"

#include "tests/render/imageops/ImageTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <vector>

using namespace vistrel;
using namespace vistrel::imageops;
using namespace vistrel::imageops::testing;

TEST(ImageOperations, ConcurrentCallsAreDeterministicAndValid) {
    const QImage picture = pattern(QSize(150, 100));
    const QImage other = noiseImage(QSize(150, 100), 3, NoiseKind::Colour);
    const ShadowLayer shadow{RGBAColor::black, 0.6, 9, QPointF(4, 12)};
    const RoundedRectShadowLayer rounded{QRectF(20, 15, 100, 60), 12, shadow};
    const std::vector<std::function<QImage()>> operations{
        [&] { return gaussianBlur(picture, 2.5); },
        [&] { return gaussianBlur(picture, 17, EdgeMode::Transparent); },
        [&] { return gaussianBlurRegion(picture, 6, EdgeMode::Clamp, QRect(10, 10, 60, 40)); },
        [&] { return motionBlur(picture, 0.7, 9); },
        [&] { return zoomBlur(picture, QPointF(60, 40), 10); },
        [&] { return pixellateRegion(picture, 9.5, QPointF(3, 4), QRect(20, 20, 70, 50)); },
        [&] { return blendWithMask(picture, other, noiseImage(picture.size(), 9)); },
        [&] { return dissolve(picture, other, 0.3); },
        [&] { return twirl(picture, QPointF(70, 50), 60, 2); },
        [&] { return applyColorMatrix(picture, ColorMatrix::silhouette(0.4)); },
        [&] { return dropShadow(picture, std::span(&shadow, 1)); },
        [&] { return roundedRectShadow(QSize(150, 100), std::span(&rounded, 1)); },
    };

    std::vector<QImage> expected;
    for (const auto& operation : operations) {
        expected.push_back(operation());
        EXPECT_EQ(expected.back().format(), QImage::Format_ARGB32_Premultiplied);
        EXPECT_TRUE(isPremultipliedValid(expected.back())) << "operation " << expected.size() - 1;
    }

    constexpr int kThreads = 6;
    std::vector<std::vector<QImage>> results(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int round = 0; round < 3; ++round)
                for (size_t i = 0; i < operations.size(); ++i) {
                    // Each thread starts at a different operation, so different ones overlap.
                    const size_t which = (i + t) % operations.size();
                    QImage image = operations[which]();
                    if (round == 0) results[t].push_back(std::move(image));
                }
        });
    for (std::thread& thread : threads) thread.join();
    for (int t = 0; t < kThreads; ++t)
        for (size_t i = 0; i < operations.size(); ++i)
            EXPECT_EQ(results[t][i], expected[(i + t) % operations.size()]) << "thread " << t << " operation " << i;
}
