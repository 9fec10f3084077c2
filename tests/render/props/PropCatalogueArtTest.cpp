#include "PropTestSupport.h"

#include "Render/frame/FontMap.h"
#include "Render/props/PropRenderer.h"
#include "VistrelCore/look/props/PropLibrary.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using namespace testing;

// Every catalogue kind draws its own art (not the outline of an unknown id) at a small, a
// medium and a large size, in an image that holds the art and its margin.
TEST(PropCatalogueArt, EveryKindDrawsAtThreeSizes) {
    ASSERT_EQ(PropLibrary::all().size(), 77u);
    struct Size {
        double width, height, line;
    };
    const Size sizes[] = {{24, 14, 1}, {260, 150, 3}, {1400, 800, 9}};
    for (const PropKind& kind : PropLibrary::all()) {
        for (const Size& size : sizes) {
            SCOPED_TRACE(kind.id.toStdString() + " at " + std::to_string(size.width));
            PropArt::Params params = propParams(kind.id, size.width, size.height, size.line);
            params.text = kind.sampleText.value_or(QString());
            params.elapsed = 1.4;
            params.duration = 10;
            params.preview = true;
            const std::optional<QImage> art = PropArt::image(params);
            ASSERT_TRUE(art);
            const double pad = PropArt::margin(params);
            EXPECT_EQ(art->size(), QSize(int(size.width + 2 * pad), int(size.height + 2 * pad)));
            EXPECT_FALSE(isBlank(*art));

            PropArt::Params unknown = params;
            unknown.id = QStringLiteral("no such kind");
            EXPECT_FALSE(samePixels(*art, *PropArt::image(unknown)));
        }
    }
}

// A sheet of every kind's gallery tile, for a reviewer to look at; it lands in the build tree.
TEST(PropCatalogueArt, WritesAContactSheet) {
    constexpr int kColumns = 8;
    constexpr int kTile = 200;
    constexpr int kLabel = 24;
    const std::vector<PropKind>& kinds = PropLibrary::all();
    const int rows = (int(kinds.size()) + kColumns - 1) / kColumns;
    QImage sheet(kColumns * kTile, rows * (kTile + kLabel), QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0x3A, 0x3F, 0x4F));
    FontMap::prepareForText(sheet);
    QPainter painter(&sheet);
    painter.setFont(FontMap::font(FontMap::Face::sans, 15));
    const std::vector<RGBAColor>& palette = PropLibrary::colors();
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const int x = int(i % kColumns) * kTile;
        const int y = int(i / kColumns) * (kTile + kLabel);
        painter.fillRect(QRect(x + 4, y + 4, kTile - 8, kTile - 8), QColor(0x6B, 0x72, 0x88));
        PropRenderer::Thumbnail request;
        request.id = kinds[i].id;
        request.width = kTile / 2.0;
        request.height = kTile / 2.0;
        request.color = palette[i % palette.size()];
        const std::optional<QImage> tile = PropRenderer::thumbnail(request);
        ASSERT_TRUE(tile) << kinds[i].id.toStdString();
        painter.drawImage(QPoint(x, y), *tile);
        painter.setPen(Qt::white);
        painter.drawText(QRect(x, y + kTile, kTile, kLabel), Qt::AlignCenter, kinds[i].id + QStringLiteral(" \u2014 ") + kinds[i].name);
    }
    painter.end();
    const QString path = propPicturesDir() + QStringLiteral("/contact-sheet.png");
    ASSERT_TRUE(sheet.save(path));
}

} // namespace
} // namespace vistrel
