#include "Render/frame/CaptionArtwork.h"
#include "Render/frame/FontMap.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using Style = CaptionSettings::Style;

CaptionArtwork::Request request(Style style, QString text = QStringLiteral("Press Save now")) {
    CaptionArtwork::Request r;
    r.text = std::move(text);
    r.style = style;
    r.font = CaptionFont::newYork; // drawn here rather than as a shared pill
    r.fontSize = 40;
    r.textColor = RGBAColor::white;
    r.accent = RGBAColor{0, 1, 0, 1};
    r.maxWidth = 900;
    return r;
}

// Pixels close to `colour` (opaque) in the image.
int countNear(const QImage& image, QRgb colour, int tolerance = 40) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) > 240 && std::abs(qRed(p) - qRed(colour)) < tolerance &&
                std::abs(qGreen(p) - qGreen(colour)) < tolerance &&
                std::abs(qBlue(p) - qBlue(colour)) < tolerance)
                ++count;
        }
    return count;
}

TEST(CaptionArtwork, BlankTextGivesNoImageInAnyStyle) {
    for (const auto& entry : kEnumTexts<Style>)
        for (const CaptionFont font : {CaptionFont::sfPro, CaptionFont::sfMono}) {
            CaptionArtwork::Request r = request(entry.value, QStringLiteral(" \t  "));
            r.font = font;
            EXPECT_FALSE(CaptionArtwork::image(r)) << entry.text;
        }
}

TEST(CaptionArtwork, SizeFollowsLinesAndTheGradientBarSpansTheWidth) {
    const auto pill = CaptionArtwork::draw(request(Style::box, QStringLiteral("Hi")));
    ASSERT_TRUE(pill);
    EXPECT_EQ(pill->height(), int(std::ceil(0.9 * 40 + 1.28 * 40)));
    EXPECT_LT(pill->width(), 300);
    const auto bar = CaptionArtwork::draw(request(Style::gradientBar, QStringLiteral("Hi")));
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->width(), 900);
    const auto wrapped =
        CaptionArtwork::draw(request(Style::box, QString(QStringLiteral("word ")).repeated(40)));
    ASSERT_TRUE(wrapped);
    EXPECT_LE(wrapped->width(), 900);
    EXPECT_GT(wrapped->height(), 3 * 40);
}

TEST(CaptionArtwork, MarksTheSpokenWordCaseSensitively) {
    CaptionArtwork::Request karaoke = request(Style::karaoke);
    karaoke.word = QStringLiteral("Save");
    EXPECT_GT(countNear(*CaptionArtwork::draw(karaoke), qRgb(0, 255, 0)), 50);
    karaoke.word = QStringLiteral("save");
    EXPECT_EQ(countNear(*CaptionArtwork::draw(karaoke), qRgb(0, 255, 0)), 0);

    // A white box takes the word in ink; a dark accent leaves the word in the text colour.
    CaptionArtwork::Request highlight = request(Style::highlight);
    highlight.word = QStringLiteral("Save");
    highlight.accent = RGBAColor::white;
    const QImage white = *CaptionArtwork::draw(highlight);
    EXPECT_GT(countNear(white, qRgb(255, 255, 255), 4), 400);
    EXPECT_GT(countNear(white, qRgb(0x0F, 0x12, 0x22), 30), 50);
    highlight.accent = RGBAColor{0.2, 0.3, 0.8, 1};
    EXPECT_EQ(countNear(*CaptionArtwork::draw(highlight), qRgb(0x0F, 0x12, 0x22), 30), 0);
}

TEST(CaptionArtwork, TypewriterRevealsCharactersAndDrawsACaret) {
    CaptionArtwork::Request typing = request(Style::typewriter, QStringLiteral("Alpha Beta"));
    typing.maxWidth = 200; // two lines
    typing.accent = RGBAColor{1, 0, 0, 1};
    const QRgb red = qRgb(255, 0, 0);
    const QRgb white = qRgb(255, 255, 255);
    const auto redColumns = [&](const QImage& image, int fromRow, int toRow) {
        int first = image.width(), rows = 0;
        for (int y = fromRow; y < toRow; ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == red) {
                    first = std::min(first, x);
                    ++rows;
                }
        return std::pair(first, rows);
    };
    typing.reveal = 0;
    const QImage nothing = *CaptionArtwork::draw(typing);
    ASSERT_GT(nothing.height(), 3 * 40); // two lines
    EXPECT_EQ(countNear(nothing, white, 20), 0);
    EXPECT_GT(redColumns(nothing, 0, nothing.height() / 2).second, 0); // caret on the first line
    typing.reveal = 5;                                                 // exactly "Alpha"
    const QImage firstLine = *CaptionArtwork::draw(typing);
    EXPECT_GT(countNear(firstLine, white, 20), 50);
    EXPECT_EQ(redColumns(firstLine, 0, firstLine.height() / 2).second, 0);
    EXPECT_GT(redColumns(firstLine, firstLine.height() / 2, firstLine.height()).second,
              0); // next line's start
    typing.reveal.reset();
    EXPECT_EQ(countNear(*CaptionArtwork::draw(typing), red, 1), 0);
}

TEST(CaptionArtwork, RevealCount) {
    const QString line36 = QString(36, u'x');
    struct Case {
        QString text;
        double start, end, now;
        int expected;
    };
    const Case cases[] = {
        {line36, 10, 20, 11, 18},     // typing takes min(7, 36 / 18) = 2 s
        {line36, 10, 20, 12, 36},     // done
        {line36, 10, 20, 9, 1},       // before the start: at least one
        {line36, 10, 10.1, 10.1, 18}, // at least 0.2 s of typing
        {QString(), 0, 1, 0.5, 0},
        {QStringLiteral("e\u0301e\u0301"), 0, 10, 0.05, 1}, // characters, not code units
    };
    for (const Case& c : cases)
        EXPECT_EQ(CaptionArtwork::revealCount(c.text, c.start, c.end, c.now), c.expected) << c.now;
}

TEST(CaptionArtwork, SameRequestComesFromTheCache) {
    CaptionArtwork::Request r = request(Style::minimal, QStringLiteral("Cached caption"));
    const auto first = CaptionArtwork::image(r);
    const auto second = CaptionArtwork::image(r);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->cacheKey(), second->cacheKey());
    r.style = Style::typewriter;
    r.reveal = 3;
    const auto three = CaptionArtwork::image(r);
    r.reveal = 4;
    const auto four = CaptionArtwork::image(r);
    ASSERT_TRUE(three && four);
    EXPECT_NE(three->cacheKey(), four->cacheKey());
    EXPECT_FALSE(r.cacheKey() == request(Style::typewriter, QStringLiteral("Cached caption")).cacheKey());
}

TEST(CaptionArtwork, OutlineUsesTheSharedPillOnlyForTheDisplayFace) {
    CaptionArtwork::Request outline = request(Style::outline);
    const auto drawn = CaptionArtwork::image(outline);
    outline.font = CaptionFont::sfPro;
    const auto pill = CaptionArtwork::image(outline);
    ASSERT_TRUE(drawn && pill);
    // Neither has a background: the corners stay clear.
    EXPECT_EQ(qAlpha(drawn->pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(pill->pixel(0, 0)), 0);
}

} // namespace
} // namespace vistrel
