#include "Render/frame/Artwork.h"
#include "Render/frame/DrawnArt.h"
#include "Render/frame/WallpaperRenderer.h"

#include <gtest/gtest.h>

using namespace vistrel;

// Once no Studio shows frames, none of the art they were drawn from stays: the wallpapers at the
// canvas's size and the pointers, rings and captions over them.
TEST(DrawnArt, DroppingEmptiesEveryCacheFramesDrawFrom) {
    Wallpaper wallpaper;
    wallpaper.id = QStringLiteral("drawn-art-test");
    wallpaper.style = Wallpaper::Style::linear;
    wallpaper.colors = {RGBAColor{0.2, 0.3, 0.8, 1}, RGBAColor{0.9, 0.4, 0.1, 1}};
    ASSERT_TRUE(WallpaperRenderer::thumbnail(wallpaper, QSizeF(64, 36)));
    ASSERT_TRUE(Artwork::shared().cursor(2));
    ASSERT_TRUE(Artwork::shared().ring(true, 40, RGBAColor::white));
    ASSERT_GT(WallpaperRenderer::cache().count(), 0);
    ASSERT_GT(Artwork::shared().cache().count(), 0);

    dropDrawnArt();
    EXPECT_EQ(WallpaperRenderer::cache().count(), 0);
    EXPECT_EQ(Artwork::shared().cache().count(), 0);
}
