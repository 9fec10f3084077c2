// Renders the kit gallery in every theme, density and contrast into the build folder
// (kit-gallery/*.png) for review by eye, and checks each picture is a finished sheet.

#include "Vistrel/design/gallery/KitGallery.h"

#include <QDir>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(KitGallery, RendersEveryVariantToPictures) {
    const QDir folder(QDir::current().filePath(QStringLiteral("kit-gallery")));
    ASSERT_TRUE(folder.mkpath(QStringLiteral(".")));
    for (const auto& [name, theme] : KitGallery::variants()) {
        SCOPED_TRACE(name.toStdString());
        const QImage image = KitGallery::renderImage(theme, 2);
        ASSERT_FALSE(image.isNull());
        EXPECT_GE(image.width(), 2000);
        // The sheet is opaque: the window colour fills it, corner to corner.
        EXPECT_EQ(qAlpha(image.pixel(1, 1)), 255);
        EXPECT_EQ(qAlpha(image.pixel(image.width() - 2, image.height() - 2)), 255);
        EXPECT_TRUE(image.save(folder.filePath(name + QStringLiteral(".png"))));
    }
}

} // namespace
} // namespace vistrel
