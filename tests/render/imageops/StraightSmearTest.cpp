#include "Render/imageops/detail/StraightSmear.h"
#include "Render/imageops/detail/ShallowSmear.h"
#include "Render/imageops/detail/SteepSmear.h"

#include "ImageTestSupport.h"

#include <gtest/gtest.h>

namespace vistrel::imageops::detail {
namespace {

using testing::pattern;

// Straight smears against the sheared ones with lines of no slope, byte for byte: boxes from
// less than one pixel to longer than the image (and than sixteen-bit sums hold), fractional
// ends, both edge modes, widths around the vector steps, and the result made into the source
// itself.
TEST(StraightSmear, MatchesTheShearedSmearOfLinesWithoutSlope) {
    for (const QSize size : {QSize(37, 23), QSize(8, 61), QSize(300, 41), QSize(1, 5)})
        for (const double halfLength : {0.3, 1.0, 2.5, 10.0, 14.7, 70.2, 150.5})
            for (const EdgeMode edges : {EdgeMode::Clamp, EdgeMode::Transparent}) {
                const QImage source = pattern(size);
                QImage down(size, QImage::Format_ARGB32_Premultiplied);
                smearAlongColumns(source, 0, halfLength, edges, down);
                QImage across(size, QImage::Format_ARGB32_Premultiplied);
                smearAlongRows(source, 0, halfLength, edges, across);

                QImage straightDown(size, QImage::Format_ARGB32_Premultiplied);
                smearStraightDown(source, halfLength, edges, straightDown);
                QImage straightAcross(size, QImage::Format_ARGB32_Premultiplied);
                smearStraightAcross(source, halfLength, edges, straightAcross);
                QImage downInPlace = source.copy(), acrossInPlace = source.copy();
                smearStraightDown(downInPlace, halfLength, edges, downInPlace);
                smearStraightAcross(acrossInPlace, halfLength, edges, acrossInPlace);

                const auto what = [&] {
                    return ::testing::Message()
                           << size.width() << "x" << size.height() << " half length " << halfLength
                           << (edges == EdgeMode::Clamp ? " clamp" : " transparent");
                };
                EXPECT_EQ(straightDown, down) << what();
                EXPECT_EQ(downInPlace, down) << what();
                EXPECT_EQ(straightAcross, across) << what();
                EXPECT_EQ(acrossInPlace, across) << what();
            }
}

} // namespace
} // namespace vistrel::imageops::detail
