#include "VistrelCore/shots/Shot.h"
#include "VistrelCore/shottools/ShotElementFinder.h"
#include "VistrelCore/shottools/ShotNiloContext.h"
#include "VistrelCore/shottools/ShotSpace.h"

#include <gtest/gtest.h>

#include <QJsonArray>

namespace vistrel {
namespace {

ShotTextLine lineOf(const char* text, NRect rect) {
    ShotTextLine line{QString::fromUtf8(text), rect, {}};
    double x = rect.x;
    for (const QString& word : line.text.split(u' ')) {
        const double width = rect.width * word.size() / line.text.size();
        line.words.push_back({word, {x, rect.y, width, rect.height}});
        x += width;
    }
    return line;
}

void expectNear(const NRect& a, const NRect& b) {
    EXPECT_NEAR(a.x, b.x, 1e-9);
    EXPECT_NEAR(a.y, b.y, 1e-9);
    EXPECT_NEAR(a.width, b.width, 1e-9);
    EXPECT_NEAR(a.height, b.height, 1e-9);
}

TEST(ShotElementFinder, PrefersTheExactLineThenTheShorterOne) {
    const std::vector<ShotTextLine> lines = {lineOf("Save changes", {0.1, 0.1, 0.2, 0.05}), lineOf("Save", {0.5, 0.5, 0.1, 0.05})};
    const auto found = ShotElementFinder::find(QStringLiteral("save"), lines, NRect::unit);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->label, QStringLiteral("Save"));
    expectNear(found->rect, lines[1].words[0].rect);
    // Only the longer line: the target's own words are boxed, and the label is the cleaned target.
    const auto partial = ShotElementFinder::find(QStringLiteral("save"), {lines[0]}, NRect::unit);
    ASSERT_TRUE(partial.has_value());
    expectNear(partial->rect, lines[0].words[0].rect);
    EXPECT_EQ(ShotElementFinder::find(QStringLiteral("the"), lines, NRect::unit), std::nullopt);
    // A centre on the area's edge is inside.
    const NRect edge{0, 0, 0.55, 0.525};
    EXPECT_TRUE(ShotElementFinder::find(QStringLiteral("save"), {lines[1]}, edge).has_value());
    EXPECT_FALSE(ShotElementFinder::find(QStringLiteral("save"), {lines[1]}, NRect{0, 0, 0.5, 0.5}).has_value());
    EXPECT_EQ(ShotElementFinder::bounds({}), NRect{});
}

TEST(ShotElementFinder, TellsRectsABlurMarkCovers) {
    Shot shot;
    shot.annotations.push_back(ShotAnnotation::mark(ShotAnnotation::Kind::Known::blur, {0.2, 0.2, 0.2, 0.2}));
    EXPECT_TRUE(ShotElementFinder::isBlurred({0.199, 0.199, 0.202, 0.202}, shot));
    EXPECT_FALSE(ShotElementFinder::isBlurred({0.19, 0.2, 0.2, 0.2}, shot));
    shot.annotations.front().kind = ShotAnnotation::Kind{ShotAnnotation::Kind::Known::box, {}};
    EXPECT_FALSE(ShotElementFinder::isBlurred({0.2, 0.2, 0.2, 0.2}, shot));
}

TEST(ShotSpace, PlacesTextLabelsInsideTheMargins) {
    Shot shot;
    shot.capture.scale = 2;
    const ShotSpace space{shot, {2000, 1000}};
    const NRect top = space.textRect(QStringLiteral("Hello"), QStringLiteral("top"), 16);
    EXPECT_NEAR(top.x, 0.4688, 1e-4);
    EXPECT_NEAR(top.y, 0.032, 1e-4);
    EXPECT_NEAR(top.width, 0.0624, 1e-4);
    EXPECT_NEAR(top.height, 0.064, 1e-4);
    const NRect corner = space.textRect(QStringLiteral("Hello"), QStringLiteral("bottomRight"), 16);
    EXPECT_NEAR(corner.x, 0.9216, 1e-4);
    EXPECT_NEAR(corner.y, 0.904, 1e-4);
}

TEST(ShotNiloContext, RaisesEmptySizesAndTracksServices) {
    Shot shot;
    shot.capture.pixelWidth = 0;
    shot.capture.pixelHeight = 600;
    const ShotNiloContext context(shot);
    EXPECT_EQ(context.pixelSize, (ShotPixelSize{1, 600}));
    EXPECT_FALSE(context.has(ShotNiloService::privacyScan));
    const ShotNiloContext scanned(10, 10, std::vector<ShotPrivateItem>{}, std::nullopt);
    EXPECT_TRUE(scanned.has(ShotNiloService::privacyScan));
    EXPECT_FALSE(scanned.has(ShotNiloService::readText));
}

TEST(ShotToolRecords, RoundTripThroughJsonAndRefuseMissingKeys) {
    const ShotTextLine line = lineOf("Save changes", {0.1, 0.2, 0.3, 0.04});
    EXPECT_EQ(ShotTextLine::fromJson(line.toJson()), line);
    QJsonObject noWords = line.toJson();
    noWords.remove(QStringLiteral("words"));
    EXPECT_EQ(ShotTextLine::fromJson(noWords), std::nullopt);

    const ShotPrivateItem item{PIIDetector::Kind::email, QStringLiteral("ada@example.com"), {0.1, 0.1, 0.2, 0.03}};
    QJsonObject json = item.toJson();
    json.insert(QStringLiteral("later"), 1);
    EXPECT_EQ(ShotPrivateItem::fromJson(json), item);
    json.insert(QStringLiteral("kind"), QStringLiteral("horoscope"));
    EXPECT_EQ(ShotPrivateItem::fromJson(json), std::nullopt);
    EXPECT_NE(item.maskedText(), item.text);
}

} // namespace
} // namespace vistrel
