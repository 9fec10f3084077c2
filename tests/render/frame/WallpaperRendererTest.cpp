#include "Render/frame/WallpaperRenderer.h"

#include "Render/imageops/ImageLimits.h"
#include "VistrelCore/library/Wallpaper.h"
#include "tests/render/imageops/ImageTestSupport.h"

#include <QDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <limits>
#include <thread>
#include <vector>

using namespace vistrel;
using namespace vistrel::imageops::testing;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr int kFastPngQuality = 80;

Wallpaper wallpaperOf(Wallpaper::Style style, std::vector<RGBAColor> colors, int variant = 0) {
    Wallpaper wallpaper;
    wallpaper.id = QStringLiteral("test-%1-%2").arg(int(style)).arg(variant);
    wallpaper.style = style;
    wallpaper.colors = std::move(colors);
    wallpaper.variant = variant;
    return wallpaper;
}

bool nearColor(QRgb pixel, const QColor& color, int tolerance) {
    return std::abs(qRed(pixel) - color.red()) <= tolerance &&
           std::abs(qGreen(pixel) - color.green()) <= tolerance &&
           std::abs(qBlue(pixel) - color.blue()) <= tolerance;
}

// Mean colour of one row or column, which averages the grain away.
QColor meanOf(const QImage& image, QRect area) {
    long long r = 0, g = 0, b = 0, n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            r += redAt(image, x, y);
            g += greenAt(image, x, y);
            b += blueAt(image, x, y);
            ++n;
        }
    return QColor(int(r / n), int(g / n), int(b / n));
}

bool isOpaque(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (alphaAt(image, x, y) != 255) return false;
    return true;
}

const RGBAColor kRed{1, 0, 0, 1};
const RGBAColor kBlue{0, 0, 1, 1};

} // namespace

TEST(WallpaperRenderer, CanvasAndDrawingSizes) {
    const struct {
        QSizeF requested;
        QSize canvas;
        QSize drawing;
    } cases[] = {
        {{1920.4, 1080.49}, {1920, 1080}, {1920, 1080}},
        {{1919.6, 1080}, {1920, 1080}, {1920, 1080}},
        {{0, 100}, {2, 100}, {2, 100}},
        {{-50, 100}, {2, 100}, {2, 100}},
        {{kNaN, std::numeric_limits<double>::infinity()}, {2, 2}, {2, 2}},
        // Beyond the drawing cap the canvas keeps its size; the drawing keeps its aspect.
        {{10000, 1080}, {10000, 1080}, {8640, 933}},
        {{15360, 8640}, {15360, 8640}, {8640, 4860}},
        {{8640, 15360}, {8640, 15360}, {4860, 8640}},
        {{20000, 100}, {16384, 100}, {8640, 53}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WallpaperRenderer::canvasPixels(c.requested), c.canvas) << c.requested.width();
        EXPECT_EQ(WallpaperRenderer::drawingPixels(c.canvas), c.drawing) << c.requested.width();
    }
    // A canvas past the pixel budget shrinks as a whole.
    const QSize huge = WallpaperRenderer::canvasPixels({16000, 16000});
    EXPECT_LE(qint64(huge.width()) * huge.height(), imageops::kMaxImagePixels);
    EXPECT_EQ(huge.width(), huge.height());
}

TEST(WallpaperRenderer, NearbySizesShareOneCachedPicture) {
    const Wallpaper& wallpaper = Wallpaper::all().front();
    const QImage first = WallpaperRenderer::image(wallpaper, {640.4, 360.49});
    EXPECT_EQ(first.size(), QSize(640, 360));
    EXPECT_EQ(WallpaperRenderer::image(wallpaper, {639.6, 360}).cacheKey(), first.cacheKey());
    ASSERT_TRUE(WallpaperRenderer::thumbnail(wallpaper, {640, 360}));
    EXPECT_EQ(WallpaperRenderer::thumbnail(wallpaper, {640, 360})->cacheKey(), first.cacheKey());
    EXPECT_LE(WallpaperRenderer::cache().totalCost(), WallpaperRenderer::kCacheCostLimitBytes);
}

TEST(WallpaperRenderer, SameWallpaperAndSizeRenderIdentically) {
    // One wallpaper of every style, rendered twice afresh.
    std::vector<const Wallpaper*> oneOfEach(11, nullptr);
    for (const Wallpaper& wallpaper : Wallpaper::all())
        if (!oneOfEach[size_t(wallpaper.style)]) oneOfEach[size_t(wallpaper.style)] = &wallpaper;
    for (const Wallpaper* wallpaper : oneOfEach) {
        ASSERT_TRUE(wallpaper);
        const QImage a = WallpaperRenderer::render(*wallpaper, {480, 270});
        const QImage b = WallpaperRenderer::render(*wallpaper, {480, 270});
        ASSERT_FALSE(a.isNull()) << wallpaper->id.toStdString();
        EXPECT_EQ(a.size(), QSize(480, 270));
        EXPECT_EQ(a, b) << wallpaper->id.toStdString();
        EXPECT_TRUE(isOpaque(a)) << wallpaper->id.toStdString();
    }
}

TEST(WallpaperRenderer, GeometricPatternsRenderIdentically) {
    for (int pattern = 0; pattern < 12; ++pattern) {
        const Wallpaper wallpaper = wallpaperOf(Wallpaper::Style::geometric,
                                                {RGBAColor::ink(), kRed, kBlue, RGBAColor::white}, pattern);
        EXPECT_EQ(WallpaperRenderer::render(wallpaper, {300, 200}),
                  WallpaperRenderer::render(wallpaper, {300, 200}))
            << pattern;
    }
}

TEST(WallpaperRenderer, CanvasBeyondTheDrawingCapIsCovered) {
    const QImage image =
        WallpaperRenderer::image(wallpaperOf(Wallpaper::Style::sunset, {kRed, kBlue}), {10000, 1080});
    ASSERT_EQ(image.size(), QSize(10000, 1080));
    EXPECT_TRUE(isOpaque(image));
    // Scaled up, not stretched from a squashed drawing: the sun stays round and in place.
    const QImage reference =
        WallpaperRenderer::render(wallpaperOf(Wallpaper::Style::sunset, {kRed, kBlue}), {1000, 108});
    EXPECT_TRUE(nearColor(pixelAt(image, 7000, 950), QColor(pixelAt(reference, 700, 95)), 24));
}

TEST(WallpaperRenderer, WallpaperWithoutColoursUsesTheHouseColours) {
    const QImage image = WallpaperRenderer::render(wallpaperOf(Wallpaper::Style::solid, {}), {300, 200});
    EXPECT_TRUE(nearColor(meanOf(image, QRect(140, 90, 20, 20)).rgb(), QColor(0x0F, 0x12, 0x22), 4));
    // The vignette tints the corners towards violet.
    EXPECT_GT(meanOf(image, QRect(0, 0, 6, 6)).blue(), 0x22 + 40);
}

TEST(WallpaperRenderer, LinearGradientDirection) {
    const QSize size(300, 200);
    const QImage flat = WallpaperRenderer::render(wallpaperOf(Wallpaper::Style::linear, {kRed}), size);
    for (QPoint p : {QPoint(0, 0), QPoint(150, 100), QPoint(299, 199)})
        EXPECT_TRUE(nearColor(pixelAt(flat, p.x(), p.y()), Qt::red, 12)) << p.x();

    const QImage upwards =
        WallpaperRenderer::render(wallpaperOf(Wallpaper::Style::linear, {kRed, kBlue}, 0), size);
    EXPECT_TRUE(nearColor(meanOf(upwards, QRect(0, 199, 300, 1)).rgb(), Qt::red, 8));
    EXPECT_TRUE(nearColor(meanOf(upwards, QRect(0, 0, 300, 1)).rgb(), Qt::blue, 8));
    const QImage rightwards =
        WallpaperRenderer::render(wallpaperOf(Wallpaper::Style::linear, {kRed, kBlue}, 90), size);
    EXPECT_TRUE(nearColor(meanOf(rightwards, QRect(0, 0, 1, 200)).rgb(), Qt::red, 8));
    EXPECT_TRUE(nearColor(meanOf(rightwards, QRect(299, 0, 1, 200)).rgb(), Qt::blue, 8));
}

TEST(WallpaperRenderer, UnknownPatternNumbersDrawStripes) {
    const std::vector<RGBAColor> colors = {RGBAColor::ink(), kRed, kBlue};
    const QImage stripes =
        WallpaperRenderer::render(wallpaperOf(Wallpaper::Style::geometric, colors, 0), {200, 120});
    for (int variant : {12, -1})
        EXPECT_EQ(
            WallpaperRenderer::render(wallpaperOf(Wallpaper::Style::geometric, colors, variant), {200, 120}),
            stripes)
            << variant;
}

// Every wallpaper of the catalogue at full HD, written as PNGs next to the test binary for a
// reviewer to look at (with light compression: grain makes the pictures slow to squeeze).
TEST(WallpaperRenderer, WholeCatalogueRendersAtFullHD) {
    const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "wallpaper-previews";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder.string())));
    const std::vector<Wallpaper>& all = Wallpaper::all();
    std::atomic<size_t> next = 0;
    std::atomic<int> failures = 0;
    std::vector<std::thread> workers;
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 2u, 8u);
    for (unsigned t = 0; t < threads; ++t)
        workers.emplace_back([&] {
            for (size_t i = next++; i < all.size(); i = next++) {
                const auto picture = WallpaperRenderer::thumbnail(all[i], {1920, 1080});
                const auto path = folder / (all[i].id.toStdString() + ".png");
                if (!picture || picture->size() != QSize(1920, 1080) || !isOpaque(*picture) ||
                    !picture->save(QString::fromStdString(path.string()), "PNG", kFastPngQuality))
                    ++failures;
            }
        });
    for (auto& worker : workers)
        worker.join();
    EXPECT_EQ(failures, 0);
    EXPECT_LE(WallpaperRenderer::cache().totalCost(), WallpaperRenderer::kCacheCostLimitBytes);
}
