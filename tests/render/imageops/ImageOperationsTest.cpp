// Properties every operation shares: byte-identical results from many threads at once, and
// well-formed results for the smallest images and the most extreme parameters.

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
#include <limits>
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
    for (std::thread& thread : threads)
        thread.join();
    for (int t = 0; t < kThreads; ++t)
        for (size_t i = 0; i < operations.size(); ++i)
            EXPECT_EQ(results[t][i], expected[(i + t) % operations.size()])
                << "thread " << t << " operation " << i;
}

TEST(ImageOperations, TinyImagesAndExtremeParameters) {
    constexpr double kHuge = 1e300;
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const ShadowLayer wide{RGBAColor::black, 1, 5000, QPointF(-3, 2)};
    for (QSize size : {QSize(1, 1), QSize(1, 7), QSize(7, 1), QSize(2, 3)}) {
        const QImage image = pattern(size);
        const std::vector<std::function<QImage()>> operations{
            [&] { return gaussianBlur(image, 0.4); },
            [&] { return gaussianBlur(image, 9); },
            [&] { return gaussianBlur(image, kInfinity, EdgeMode::Transparent); },
            [&] { return motionBlur(image, 0.3, 2); },
            [&] { return motionBlur(image, 1.3, kHuge, EdgeMode::Transparent); },
            [&] { return zoomBlur(image, QPointF(0, 0), kHuge); },
            [&] { return zoomBlur(image, QPointF(-kHuge, kHuge), 50, EdgeMode::Transparent); },
            [&] { return pixellate(image, 3, QPointF(0.5, 0.5)); },
            [&] { return twirl(image, QPointF(0.5, 0.5), 10, kHuge); },
            [&] { return dissolve(image, QImage(), 0.5); },
            [&] { return applyColorMatrix(image, ColorMatrix::identity()); },
            [&] { return dropShadow(image, std::span(&wide, 1)); },
        };
        for (size_t i = 0; i < operations.size(); ++i) {
            const QImage result = operations[i]();
            EXPECT_EQ(result.size(), size)
                << "operation " << i << " on " << size.width() << "x" << size.height();
            EXPECT_TRUE(isPremultipliedValid(result)) << "operation " << i;
        }
        const RoundedRectShadowLayer rounded{QRectF(0, 0, 1, 1), kHuge, wide};
        EXPECT_EQ(roundedRectShadow(size, std::span(&rounded, 1)).size(), size);
        EXPECT_EQ(pixellateRegion(image, 2, QPointF(), QRect(-1, -1, 3, 3)).size(), QSize(3, 3));
        EXPECT_EQ(gaussianBlurRegion(image, 4, EdgeMode::Clamp, QRect(-1, -1, 3, 3)).size(), QSize(3, 3));
    }
}
