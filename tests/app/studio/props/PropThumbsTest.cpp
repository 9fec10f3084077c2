#include "Vistrel/studio/props/PropThumbs.h"
#include "tests/support/QStringPrinter.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(PropThumbsTest, KeysNameKindColourFrameAndSide) {
    const RGBAColor gold = RGBAColor::parse(QStringLiteral("#FFC24B"));
    EXPECT_EQ(PropThumbs::key(QStringLiteral("arrow"), gold, std::nullopt, 64), "arrow|#FFC24B|-1|64.0");
    EXPECT_EQ(PropThumbs::key(QStringLiteral("arrow"), gold, 7, 40), "arrow|#FFC24B|7|40.0");
    EXPECT_EQ(PropThumbs::key(QStringLiteral("arrow"), gold, 0, 40.5), "arrow|#FFC24B|0|40.5");
    RGBAColor faded = gold;
    faded.a = 0.5;
    EXPECT_EQ(PropThumbs::key(QStringLiteral("box"), faded, std::nullopt, 64).section(u'|', 1, 1).size(), 9)
        << "a colour below full opacity carries two more digits";
}

TEST(PropThumbsTest, TheAnimationClockLoopsTwentyFourFramesEveryTwoSeconds) {
    const QDateTime reference(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc());
    EXPECT_EQ(PropThumbs::frameAt(reference), 0);
    EXPECT_EQ(PropThumbs::frameAt(reference.addMSecs(5 * 1000 / 12 + 1)), 5);
    EXPECT_EQ(PropThumbs::frameAt(reference.addSecs(2)), 0);
    EXPECT_EQ(PropThumbs::frameAt(reference.addMSecs(-1)), 23) << "before the reference it still counts forward";
}

TEST(PropThumbsTest, PicturesAreKeptOncePerSizeUntilDroppedAndAnUnknownKindIsTriedAgain) {
    PropThumbs& thumbs = PropThumbs::shared();
    const RGBAColor color = RGBAColor::parse(QStringLiteral("#4FD1A1"));
    const QImage big = thumbs.picture(QStringLiteral("arrow"), color, std::nullopt, 64);
    ASSERT_FALSE(big.isNull());
    EXPECT_EQ(big.width(), 128) << "two pixels per point";
    EXPECT_DOUBLE_EQ(big.devicePixelRatio(), 2);
    thumbs.picture(QStringLiteral("arrow"), color, std::nullopt, 40);
    EXPECT_TRUE(thumbs.contains(PropThumbs::key(QStringLiteral("arrow"), color, std::nullopt, 64)));
    EXPECT_TRUE(thumbs.contains(PropThumbs::key(QStringLiteral("arrow"), color, std::nullopt, 40)));
    EXPECT_TRUE(thumbs.picture(QStringLiteral("no-such-prop"), color, std::nullopt, 64).isNull());
    EXPECT_FALSE(thumbs.contains(PropThumbs::key(QStringLiteral("no-such-prop"), color, std::nullopt, 64)));
    thumbs.dropAll();
    EXPECT_FALSE(thumbs.contains(PropThumbs::key(QStringLiteral("arrow"), color, std::nullopt, 64)));
    EXPECT_FALSE(thumbs.picture(QStringLiteral("arrow"), color, std::nullopt, 64).isNull()) << "drawn again";
}

} // namespace
} // namespace vistrel
