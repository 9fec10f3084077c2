#include "StageTestSupport.h"

#include "Render/frame/CardPreview.h"
#include "Render/frame/CardRenderer.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using namespace testing;

void expectRect(const QRectF& actual, const QRectF& expected) {
    EXPECT_NEAR(actual.x(), expected.x(), 1e-9);
    EXPECT_NEAR(actual.y(), expected.y(), 1e-9);
    EXPECT_NEAR(actual.width(), expected.width(), 1e-9);
    EXPECT_NEAR(actual.height(), expected.height(), 1e-9);
}

CardRenderer::Run run(QString text, double size, int maxLines, double gap = 10) {
    return {std::move(text), CardRenderer::font(CardFont::sfPro(), true, size), RGBAColor::white, gap,
            maxLines};
}

CardSpan span(CardSpan::Kind::Type type, TimeRange range, bool fullScreen = true, bool addsTime = false) {
    CardSpan s;
    s.kind.type = type;
    s.range = range;
    s.fullScreen = fullScreen;
    s.addsTime = addsTime;
    s.text = QStringLiteral("Title");
    return s;
}

TEST(CardRenderer, CardBoxAndSafeArea) {
    expectRect(CardRenderer::cardBox({1920, 1080}), {96, 75.6, 1728, 928.8});
    expectRect(CardRenderer::safeArea({1920, 1080}), {96, 75.6, 1728, 928.8});
    expectRect(CardRenderer::cardBox({1080, 1920}), {75.6, 326.4, 853.2, 1382.4});
    expectRect(CardRenderer::safeArea({1080, 1920}), {108, 326.4, 864, 1382.4});
}

TEST(CardRenderer, CaptionBandLiftsTheLowerThird) {
    Project project = fixtureProject();
    project.captions.burnIn = true;
    project.captions.fontSize = 0.045;
    EXPECT_NEAR(CardRenderer::captionBand(project, {1920, 1080}), 232.956, 1e-9);
    project.captions.position = CaptionSettings::Position::top;
    EXPECT_EQ(CardRenderer::captionBand(project, {1920, 1080}), 0);

    CardRenderer::Context context;
    context.canvas = {1920, 1080};
    context.captionBand = 232.956;
    EXPECT_NEAR(CardRenderer::lowerThirdOrigin(context, 100).y(), 259.956, 1e-9);
    EXPECT_NEAR(CardRenderer::lowerThirdOrigin(context, 900).y(), 75.6 + 928.8 - 900,
                1e-9); // never above the box
    context.captionBand = 0;
    EXPECT_NEAR(CardRenderer::lowerThirdOrigin(context, 100).y(), 75.6, 1e-9);
}

TEST(CardRenderer, FullScreenOpacityOverTime) {
    const double end = 20;
    const CardSpan title = span(CardSpan::Kind::Type::title, {0, 3}, true, true);
    const CardSpan over = span(CardSpan::Kind::Type::chapter, {5, 8});
    const CardSpan last = span(CardSpan::Kind::Type::end, {16, 20}, true, true);
    struct Case {
        const char* name;
        const CardSpan& card;
        double t;
        double opacity;
    };
    const Case cases[] = {
        {"holding title at its start", title, 0, 1},
        {"holding title near its end", title, 2.825, 0.5},
        {"title after its end", title, 3, 0},
        {"card over the video, eased in", over, 5.25, 1},
        {"card over the video, starting", over, 5.05, 1.6 * (1 - std::pow(0.9, 3))},
        {"end card after the video's end", last, 25, 1},
        {"end card fading in", last, 16.175, 0.5},
        {"panel span", span(CardSpan::Kind::Type::chapter, {5, 8}, false), 6, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CardRenderer::fullScreenOpacity(c.card, c.t, end), c.opacity, 1e-9) << c.name;
}

TEST(CardRenderer, ColoursStayReadable) {
    const RGBAColor dark{0.1, 0.05, 0.3, 0.5};
    const RGBAColor lifted = CardRenderer::readable(dark);
    EXPECT_GE(CardRenderer::luminance(lifted), 0.45);
    EXPECT_EQ(lifted.a, 1);
    EXPECT_EQ(CardRenderer::readable(RGBAColor::white), RGBAColor::white);
    EXPECT_EQ(CardRenderer::readable(RGBAColor{NAN, 0, 0, 1}).a, 1); // ends even for a broken colour

    CardDesign design;
    design.primary = RGBAColor{0.02, 0.02, 0.02, 1};
    design.secondary = RGBAColor::coral();
    design.titleStyle = TitleCardStyle::minimal;
    EXPECT_EQ(CardRenderer::accentColor(design), RGBAColor::coral());
    EXPECT_EQ(CardRenderer::inkColor(design), RGBAColor::white);
    design.titleStyle = TitleCardStyle::bold;
    design.primary = design.secondary = RGBAColor::white;
    EXPECT_EQ(CardRenderer::inkColor(design), CardRenderer::ink);
}

TEST(CardRenderer, RunsKeepTheirLineLimitWithAnEllipsis) {
    const QString sixLines = QStringLiteral("one two three four five six");
    const auto laid = CardRenderer::layout({run(sixLines, 40, 4)}, 1);
    ASSERT_EQ(laid.size(), 1u);
    ASSERT_EQ(laid[0].lines.size(), 4);
    EXPECT_EQ(laid[0].lines.last(), QStringLiteral("four…"));
    EXPECT_EQ(laid[0].widths.size(), 4u);
    EXPECT_DOUBLE_EQ(laid[0].lineHeight, 1.18 * 40);
}

TEST(CardRenderer, WrappedLinesComeOutEven) {
    const QString firstThree = QStringLiteral("Weekly planning meeting");
    const double width = CardRenderer::layout({run(firstThree, 60, 1)}, 1e6).front().widths.front();
    // Wide enough for the first three words only: wrapping alone leaves "Notes" by itself.
    const auto laid = CardRenderer::layout({run(firstThree + QStringLiteral(" Notes"), 60, 4)}, 1.05 * width);
    ASSERT_EQ(laid.size(), 1u);
    ASSERT_EQ(laid[0].lines.size(), 2) << laid[0].lines.join(u'|').toStdString();
    EXPECT_EQ(laid[0].lines,
              QStringList({QStringLiteral("Weekly planning"), QStringLiteral("meeting Notes")}));
    // A word longer than the balanced width is never cut to even the lines.
    const auto longWord =
        CardRenderer::layout({run(QStringLiteral("Internationalisation settings"), 60, 4)}, 1.05 * width);
    EXPECT_EQ(longWord[0].lines.join(u' '), QStringLiteral("Internationalisation settings"));
}

TEST(CardRenderer, BlockHeightCountsGapsBetweenRunsOnly) {
    const auto onlySecond = CardRenderer::layout(
        {run(QStringLiteral("  \n "), 30, 1, 50), run(QStringLiteral("Body"), 20, 2, 70)}, 500);
    ASSERT_EQ(onlySecond.size(), 1u);
    EXPECT_EQ(CardRenderer::blockSize(onlySecond).height(), int(std::ceil(1.18 * 20)));
    const auto both = CardRenderer::layout(
        {run(QStringLiteral("Head"), 30, 1, 50), run(QStringLiteral("Body"), 20, 2, 70)}, 500);
    EXPECT_EQ(CardRenderer::blockSize(both).height(), int(std::ceil(1.18 * 30 + 50 + 1.18 * 20)));
    EXPECT_TRUE(CardRenderer::layout({run(QStringLiteral(" "), 30, 1)}, 500).empty());
    EXPECT_FALSE(CardRenderer::textBlock({run(QStringLiteral(" "), 30, 1)}, false, 500));
}

TEST(CardRenderer, TextBlocksAreCachedByEveryInput) {
    std::vector<CardRenderer::Run> runs = {run(QStringLiteral("Cached block"), 30, 2)};
    const auto first = CardRenderer::textBlock(runs, false, 400);
    const auto again = CardRenderer::textBlock(runs, false, 400.7); // the width counts in whole pixels
    ASSERT_TRUE(first && again);
    EXPECT_EQ(first->cacheKey(), again->cacheKey());
    runs[0].color = RGBAColor::coral();
    const auto recoloured = CardRenderer::textBlock(runs, false, 400);
    ASSERT_TRUE(recoloured);
    EXPECT_NE(first->cacheKey(), recoloured->cacheKey());
}

TEST(CardRenderer, NamedFontsFallBackToTheSystemFace) {
    EXPECT_TRUE(CardRenderer::fontExists(QStringLiteral("dejavu sans")));
    EXPECT_FALSE(CardRenderer::fontExists(QStringLiteral("No Such Typeface 42")));
    const QFont missing =
        CardRenderer::font(CardFont::named(QStringLiteral("No Such Typeface 42")), true, 30);
    const QFont system = CardRenderer::font(CardFont::sfPro(), true, 30);
    EXPECT_EQ(missing.families(), system.families());
    const QFont lowerCase = CardRenderer::font(CardFont::named(QStringLiteral("dejavu serif")), false, 30);
    EXPECT_TRUE(lowerCase.families().first().compare(QStringLiteral("DejaVu Serif"), Qt::CaseInsensitive) ==
                0);
    EXPECT_EQ(missing.pointSizeF(), system.pointSizeF());
    EXPECT_EQ(missing.weight(), system.weight());
}

TEST(CardRenderer, TitleCardsShrinkLongTitlesAndShowLogosByKind) {
    CardRenderer::Context context;
    context.canvas = {1920, 1080};
    QImage logo(400, 200, QImage::Format_ARGB32_Premultiplied);
    logo.fill(Qt::red);
    context.logo = logo;
    context.endShowsLogo = false;
    CardSpan title = span(CardSpan::Kind::Type::title, {0, 3});
    const auto redAt = [](const CardRenderer::CardImage& card) {
        int count = 0;
        for (int y = 0; y < card.image.height(); y += 4)
            for (int x = 0; x < card.image.width(); x += 4)
                count += card.image.pixel(x, y) == qRgb(255, 0, 0);
        return count;
    };
    EXPECT_GT(redAt(CardRenderer::cardImage(title, context, 1)), 0);
    EXPECT_EQ(redAt(CardRenderer::cardImage(span(CardSpan::Kind::Type::end, {0, 3}), context, 1)), 0);
    EXPECT_EQ(redAt(CardRenderer::cardImage(span(CardSpan::Kind::Type::chapter, {0, 3}), context, 1)), 0);
    context.endShowsLogo = true;
    EXPECT_GT(redAt(CardRenderer::cardImage(span(CardSpan::Kind::Type::end, {0, 3}), context, 1)), 0);

    context.logo.reset();
    const CardRenderer::CardImage shortTitle = CardRenderer::cardImage(title, context, 1);
    title.text = QString(QStringLiteral("A rather long title ")).repeated(12);
    const CardRenderer::CardImage longTitle = CardRenderer::cardImage(title, context, 1);
    // The content stays inside 62 % of the safe area once the title has shrunk.
    EXPECT_LE(longTitle.content.height(), 0.62 * 928.8 + 1);
    EXPECT_GT(longTitle.content.height(), shortTitle.content.height());
    EXPECT_NEAR(shortTitle.content.center().x(), 960, 1);
}

TEST(CardPreview, ChapterPreviewInventsChapters) {
    Project project = fixtureProject();
    project.sourceDuration = 0.5; // previewed as ten seconds
    const auto picture = CardPreview::render(project, QString(), CardSpan::Kind::Type::chapter, 360);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->size(), QSize(640, 360));
    EXPECT_TRUE(near(picture->pixel(630, 10), qRgb(230, 232, 240), 1)); // the light ground behind the panel
    const auto title = CardPreview::render(project, QString(), CardSpan::Kind::Type::title, 360);
    ASSERT_TRUE(title);
    EXPECT_TRUE(near(title->pixel(2, 2), rgbOf(CardDesign().primary), 3));
}

} // namespace
} // namespace vistrel
