#include "PropTestSupport.h"

#include "Render/props/PropArtColors.h"
#include "Render/props/PropArtText.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using namespace testing;
using PropArt::Segment;

TEST(PropArtText, WeightTraitSteps) {
    const std::pair<double, double> cases[] = {{0, 0},      {0.41, 0},   {0.42, 0.23}, {0.49, 0.23}, {0.5, 0.3},
                                               {0.6, 0.4},  {0.71, 0.4}, {0.72, 0.56}, {0.89, 0.56}, {0.9, 0.62},
                                               {1, 0.62}};
    for (const auto& [weight, trait] : cases) EXPECT_EQ(PropArt::weightTrait(weight), trait) << weight;
}

TEST(PropArtText, ContrastColourFollowsLuminance) {
    EXPECT_EQ(PropArt::textColor(RGBAColor::white), QColor(0x1A, 0x12, 0x06));
    EXPECT_EQ(PropArt::textColor(RGBAColor::black), QColor(Qt::white));
    EXPECT_EQ(PropArt::textColor(0, 0.77, 0), QColor(0x1A, 0x12, 0x06)); // 0.551
    EXPECT_EQ(PropArt::textColor(0, 0.76, 0), QColor(Qt::white));        // 0.544
}

TEST(PropArtText, MarkedSegments) {
    const Segment::Accent accent = Segment::Accent::color(Qt::red);
    struct Case {
        const char* text;
        std::vector<std::pair<const char*, bool>> expected; // text, accented
    };
    const Case cases[] = {
        {"Just *two clicks*", {{"Just ", false}, {"two clicks", true}}},
        {"a *b* c", {{"a ", false}, {"b", true}, {" c", false}}},
        {"5 * 3", {{"5 * 3", false}}},
        {"*all*", {{"all", true}}},
        {"**", {}},
        {"plain", {{"plain", false}}},
    };
    for (const Case& c : cases) {
        const std::vector<Segment> segments = PropArt::markedSegments(QString::fromUtf8(c.text), 0.6, accent);
        ASSERT_EQ(segments.size(), c.expected.size()) << c.text;
        for (std::size_t i = 0; i < segments.size(); ++i) {
            EXPECT_EQ(segments[i].text, QString::fromUtf8(c.expected[i].first)) << c.text;
            EXPECT_EQ(segments[i].accent == accent, c.expected[i].second) << c.text;
            EXPECT_EQ(segments[i].weight, 0.6);
        }
    }
}

TEST(PropArtText, RevealCountsUserVisibleCharactersAcrossSegments) {
    const std::vector<Segment> segments = {{QStringLiteral("ab"), 0.5, {}, false},
                                           {QStringLiteral("ce\u0301f"), 0.5, {}, false}};
    const auto shownTexts = [&](double reveal) {
        QStringList texts;
        for (const auto& run : PropArt::attributed(segments, Qt::white, 20, 0, reveal).runs) texts << run.text;
        return texts;
    };
    EXPECT_EQ(shownTexts(0), QStringList());
    EXPECT_EQ(shownTexts(0.5), QStringList({"ab"})); // floor(5 × 0.5) = 2
    EXPECT_EQ(shownTexts(0.6), QStringList({"ab", "c"}));
    EXPECT_EQ(shownTexts(0.8), QStringList({"ab", "ce\u0301"})); // floor(5 × 0.8) = 4
    EXPECT_EQ(shownTexts(1), QStringList({"ab", "ce\u0301f"}));
    EXPECT_EQ(shownTexts(std::nan("")), QStringList());
}

TEST(PropArtText, TypingRevealsInPlaceAndHighlightsOnlyTypedCharacters) {
    const QRectF rect(10, 10, 380, 80);
    const std::vector<Segment> segments = {
        {QStringLiteral("ab "), 0.6, {}, false},
        {QStringLiteral("cdef"), 0.6, Segment::Accent::background(QColor(255, 0, 0), Qt::white), false}};
    const auto draw = [&](double reveal) {
        return drawnImage({400, 100}, [&](PropCanvas& canvas) {
            PropArt::drawSegments(canvas, segments, Qt::white, true, rect, reveal, 0);
        });
    };
    const auto redBounds = [](const QImage& image) {
        QRect bounds;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                if (qRed(p) > 200 && qGreen(p) < 60 && qAlpha(p) > 200) bounds |= QRect(x, y, 1, 1);
            }
        return bounds;
    };
    EXPECT_TRUE(isBlank(draw(0)));
    const QImage whole = draw(1);
    const QImage half = draw(5.0 / 7); // "ab cd"
    const QImage before = draw(3.0 / 7); // "ab ": the accented run has not begun
    EXPECT_EQ(inkBounds(half).left(), inkBounds(whole).left());
    EXPECT_EQ(redBounds(half).left(), redBounds(whole).left());
    EXPECT_LT(redBounds(half).right(), redBounds(whole).right() - 10);
    EXPECT_TRUE(redBounds(before).isEmpty());
}

TEST(PropArtText, PropTextIsTrimmedAndFoldedOntoOneLine) {
    const QRectF rect(0, 0, 300, 60);
    const auto drawText = [&](const QString& text) {
        PropArt::Params params = propParams(QStringLiteral("here"), 300, 60);
        params.text = text;
        return drawnImage({300, 60}, [&](PropCanvas& canvas) {
            PropArt::drawText(canvas, params, Qt::white, 1, {}, rect, 0.5, 0, true);
        });
    };
    EXPECT_TRUE(samePixels(drawText(QStringLiteral("a\nb")), drawText(QStringLiteral("  a b \n"))));
    EXPECT_TRUE(isBlank(drawText(QStringLiteral(" \n \n"))));
}

TEST(PropArtText, TextBlockLinesAndTheTypedCount) {
    const QRectF rect(0, 0, 300, 150);
    const auto block = [&](const QString& text, int maxLines, double typed) {
        return drawnImage({300, 150}, [&](PropCanvas& canvas) {
            PropArt::drawTextBlock(canvas, text, Qt::white, maxLines, false, rect, 0.5, typed, 1.22);
        });
    };
    // A blank line is a line of its own and takes one character of the typed count.
    const QString text = QStringLiteral("ab\n\ncd");
    EXPECT_TRUE(isBlank(block(text, 3, 4.0 / 6).copy(0, 100, 300, 50)));
    EXPECT_FALSE(isBlank(block(text, 3, 5.0 / 6).copy(0, 100, 300, 50)));
    // More paragraphs than lines allowed: all of them at size 1, a sliver of ink.
    EXPECT_LE(inkBounds(block(QStringLiteral("a\nb\nc"), 2, 1)).height(), 6);
}

TEST(PropArtText, EmojiIsCentredAtItsSize) {
    const QImage image = drawnImage({10, 40}, [](PropCanvas& canvas) {
        PropArt::drawEmoji(canvas, QStringLiteral("\U0001F525"), QRectF(0, 0, 10, 40));
    });
    const QRect ink = inkBounds(image);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_LE(ink.height(), 12);
    EXPECT_NEAR(ink.center().y(), 20, 3);
    EXPECT_TRUE(isBlank(drawnImage({40, 1}, [](PropCanvas& canvas) {
        PropArt::drawEmoji(canvas, QStringLiteral("\U0001F525"), QRectF(0, 0, 40, 1)); // size 0.86: nothing
    })));
}

} // namespace
} // namespace vistrel
