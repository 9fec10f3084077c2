#include "Render/frame/RenderScene.h"

#include "tests/render/export/ExportPlanTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

using namespace vistrel;
using exporttesting::projectWithAspect;

TEST(CanvasSize, EvenPixels) {
    const double infinity = std::numeric_limits<double>::infinity();
    const struct {
        double length, expected;
    } cases[] = {
        {3, 2},  {5.5, 6}, {1079, 1078},  {1080, 1080},   {2.5, 2},          {1.4, 2},
        {-4, 2}, {0, 2},   {infinity, 2}, {-infinity, 2}, {std::nan(""), 2}, {3e6, 1'000'000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(evenPixels(c.length), c.expected) << c.length;
}

TEST(CanvasSize, CanvasSizes) {
    const struct {
        AspectRatio aspect;
        std::int64_t pixelWidth, pixelHeight;
        double shortSide;
        QSizeF expected;
    } cases[] = {
        {AspectRatio::r16x9, 1920, 1080, 1080, {1920, 1080}},
        {AspectRatio::r9x16, 1920, 1080, 1080, {1080, 1920}},
        {AspectRatio::r4x5, 1920, 1080, 1080, {1080, 1350}},
        {AspectRatio::r1x1, 1920, 1080, 1080, {1080, 1080}},
        {AspectRatio::r4x3, 1920, 1080, 1080, {1440, 1080}},
        {AspectRatio::r16x9, 1920, 1080, 5, {28, 16}}, // the short side is at least 16
        {AspectRatio::r16x9, 1920, 1080, 1e9, {15360, 8640}},
        {AspectRatio::source, 4320, 2160, 1080, {2160, 1080}},
        {AspectRatio::source, 1000, 1000, 1080, {1080, 1080}},
        {AspectRatio::source, 100, 1, 1080, {1920, 1080}}, // an unusable source shape counts as 16:9
        {AspectRatio::source, 0, 1080, 1080, {1920, 1080}},
    };
    for (const auto& c : cases) {
        const Project project = projectWithAspect(c.aspect, c.pixelWidth, c.pixelHeight);
        EXPECT_EQ(QSizeF(RenderScene::canvasSize(project, c.shortSide)), c.expected)
            << enumText(c.aspect).toStdString() << " " << c.pixelWidth << "x" << c.pixelHeight;
    }
}

TEST(CanvasSize, CroppedSourceSize) {
    Project project = projectWithAspect(AspectRatio::r16x9, 1920, 1080);
    Look look = project.look();
    look.crop = NRect{0.1, 0.1, 0.5, 0.25};
    project.setLook(look);
    EXPECT_EQ(RenderScene::croppedSourceSize(project), QSizeF(960, 270));
    look.crop = NRect{0, 0, -1, std::numeric_limits<double>::infinity()};
    project.setLook(look);
    EXPECT_EQ(RenderScene::croppedSourceSize(project), QSizeF(0, 0));
}
