#include "Render/frame/WallpaperRenderer.h"

#include "tests/render/imageops/ImageTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vistrel;
using namespace vistrel::imageops::testing;

namespace {

QImage painted(Wallpaper::GeometricPattern pattern, const std::vector<RGBAColor>& palette, QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setTransform(QTransform(1, 0, 0, -1, 0, size.height()));
    WallpaperRenderer::paintPattern(pattern, palette, painter, size.width(), size.height());
    return image;
}

} // namespace

TEST(WallpaperPatterns, OneColourPaletteIsFlatAndTwoColoursShareLineAndAccent) {
    const RGBAColor teal{0.1, 0.6, 0.55, 1};
    const RGBAColor cream{1, 0.95, 0.85, 1};
    const RGBAColor plum{0.4, 0.1, 0.4, 1};
    const QImage flat = [&] {
        QImage image(QSize(120, 80), QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor::fromRgbF(0.1f, 0.6f, 0.55f));
        return image;
    }();
    for (int number = 0; number < 12; ++number) {
        const auto pattern = Wallpaper::GeometricPattern(number);
        EXPECT_LE(maxDifference(painted(pattern, {teal}, {120, 80}), flat), 2) << number;
        EXPECT_EQ(painted(pattern, {cream, plum}, {120, 80}),
                  painted(pattern, {cream, plum, plum}, {120, 80}))
            << number;
    }
}

TEST(WallpaperPatterns, EveryPatternDrawsOverItsBackground) {
    const std::vector<RGBAColor> palette = {RGBAColor::white, RGBAColor::ink(), RGBAColor::coral()};
    for (int number = 0; number < 12; ++number) {
        const QImage image = painted(Wallpaper::GeometricPattern(number), palette, {160, 90});
        // Opaque everywhere, and not just the background colour.
        EXPECT_EQ(alphaSum(image), 160LL * 90 * 255) << number;
        int marked = 0;
        for (int y = 0; y < 90; ++y)
            for (int x = 0; x < 160; ++x)
                marked += pixelAt(image, x, y) != qRgba(255, 255, 255, 255);
        EXPECT_GT(marked, 160 * 90 / 50) << number;
    }
}
