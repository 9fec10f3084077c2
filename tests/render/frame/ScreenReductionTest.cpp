#include "PointerTestSupport.h"

#include "Render/imageops/detail/Resampling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace vistrel;
using namespace vistrel::testing;

namespace {

// The picture halved `reduction` / 2 times by 2 x 2 box averages, marked with its pixel ratio, as
// a preview's decoder hands it over.
QImage reducedPicture(const QImage& picture, int reduction) {
    QImage level = picture;
    for (int f = 1; f < reduction; f *= 2)
        level = imageops::detail::reduceByBoxes(level, 2, 0, imageops::EdgeMode::Clamp).image;
    level.setDevicePixelRatio(1.0 / reduction);
    return level;
}

// The share of pixels whose channels differ by more than `tolerance`.
double differingShare(const QImage& a, const QImage& b, int tolerance) {
    if (a.size() != b.size()) return 1;
    qint64 differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (!near(a.pixel(x, y), b.pixel(x, y), tolerance)) ++differing;
    return double(differing) / (qint64(a.width()) * a.height());
}

} // namespace

// A screen picture handed over as far reduced as the renderer says draws the frame the whole
// picture draws: the cursor keeps its size and place, zoomed frames ask for more pixels, and
// masks cover the same part of the screen.
TEST(ScreenReduction, APictureReducedAsTheRendererAsksDrawsTheSameFrame) {
    const QSize canvas(640, 360);
    const QImage screen = gridRecording({1920, 1080});
    struct Case {
        const char* name;
        double seconds;
        int reduction;
        double tolerated; // share of pixels off by more than two levels
    };
    const Case cases[] = {
        {"unzoomed with the cursor", 0.5, 4, 0},
        {"zoomed in 2.5x", 3.5, 1, 0},
        {"under a solid mask", 6.5, 4, 0.002},
    };
    Project project = fixtureProject();
    project.sourceDuration = 8;
    project.timeline.zooms = {ZoomSegment({3, 4}, 2.5, ZoomSegment::Focus::fixed({0.4, 0.6}),
                                          ZoomSegment::Source::manual)};
    project.timeline.masks = {PrivacyMask({6, 7}, {0.2, 0.3, 0.25, 0.1}, PrivacyMask::Style::solid)};
    const FrameRenderer renderer(RenderScene::make(project, QString(), restingAt({0.52, 0.47})), canvas);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int reduction = renderer.screenReduction(screen.size(), c.seconds);
        EXPECT_EQ(reduction, c.reduction);
        const QImage whole = renderer.renderFrame(screen, std::nullopt, c.seconds);
        const QImage reduced = renderer.renderFrame(reducedPicture(screen, reduction), std::nullopt, c.seconds);
        EXPECT_LE(differingShare(whole, reduced, 2), c.tolerated);
    }
}
