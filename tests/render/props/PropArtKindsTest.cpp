#include "PropTestSupport.h"

#include "Render/props/PropArtColors.h"
#include "VistrelCore/look/props/PropLibrary.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vistrel {
namespace {

using namespace testing;

const RGBAColor kRed{1, 0, 0, 1};
const RGBAColor kBlue{0, 0, 1, 1};

// The art of `params` drawn straight into `rect` of a `size` image in two prop colours: the
// pixels that differ are the ones drawn in the prop colour.
QRect propColouredBounds(PropArt::Params params, QSize size, const QRectF& rect) {
    params.color = kRed;
    const QImage red = kindImage(params, size, rect);
    params.color = kBlue;
    return differenceBounds(red, kindImage(params, size, rect));
}

TEST(PropArtImage, BitmapHoldsTheArtAndItsMargin) {
    struct Case {
        double width, height, line;
        std::optional<QSize> expected;
    };
    const double nan = std::nan("");
    const Case cases[] = {
        {1, 1, 1, QSize(9, 9)},           // pad 4
        {100, 40, 3, QSize(124, 64)},     // pad 12
        {100.5, 100.5, 1, QSize(153, 153)}, // pad 26
        {5000, 5000, 1, std::nullopt},    // beyond the pixel cap
        {0.5, 10, 1, std::nullopt},
        {10, 0.99, 1, std::nullopt},
        {nan, 10, 1, std::nullopt},
        {10, INFINITY, 1, std::nullopt},
        {10, 10, INFINITY, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<QImage> art = PropArt::image(propParams(QStringLiteral("box"), c.width, c.height, c.line));
        EXPECT_EQ(art ? std::optional(art->size()) : std::nullopt, c.expected) << c.width << " x " << c.height;
    }
    // The art rectangle sits at (pad, pad): the outline of an unknown kind runs along it.
    const std::optional<QImage> outline = PropArt::image(propParams(QStringLiteral("?"), 100, 40, 3));
    ASSERT_TRUE(outline);
    EXPECT_EQ(inkBounds(*outline, 150), QRect(11, 11, 102, 42)); // R = (12, 12, 100, 40), stroke 3
}

TEST(PropArtImage, EqualRequestsShareOneDrawing) {
    PropArt::Params params = propParams(QStringLiteral("bubble"), 180, 90);
    params.text = QStringLiteral("Shared");
    const std::optional<QImage> first = PropArt::image(params);
    const std::optional<QImage> second = PropArt::image(params);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->cacheKey(), second->cacheKey());
    params.drawn = 0.5; // in the key, though the bubble does not show it
    EXPECT_NE(PropArt::image(params)->cacheKey(), first->cacheKey());
}

TEST(PropArtImage, UnknownKindsDrawAnOutline) {
    for (const QString& id : {QString(), QStringLiteral("nope"), QStringLiteral("Arrow")}) {
        const QImage image = kindImage(propParams(id, 80, 40, 2), {100, 60}, QRectF(10, 10, 80, 40));
        EXPECT_EQ(inkBounds(image, 100), QRect(9, 9, 82, 42)) << id.toStdString();
        EXPECT_EQ(qAlpha(image.pixel(50, 30)), 0);
        EXPECT_EQ(image.pixel(50, 10), PropArt::color(RGBAColor{1, 0.5, 0, 1}).rgba());
    }
}

TEST(PropArtKinds, ArtThatIgnoresTheAnimationInputs) {
    for (const char* id : {"ring", "ripple", "laser", "halo", "confetti", "spark", "hand"}) {
        PropArt::Params params = propParams(QString::fromUtf8(id), 120, 120);
        const QImage settled = kindImage(params, {140, 140}, QRectF(10, 10, 120, 120));
        params.drawn = 0.2;
        params.typed = 0.3;
        params.elapsed = 7;
        EXPECT_TRUE(samePixels(settled, kindImage(params, {140, 140}, QRectF(10, 10, 120, 120)))) << id;
    }
}

TEST(PropArtKinds, FixedColourKinds) {
    // Stickers and the laser ignore the prop colour; the cross-out is always red.
    for (const char* id : {"hand", "laser", "strike", "confetti", "ok"})
        EXPECT_TRUE(propColouredBounds(propParams(QString::fromUtf8(id), 120, 60), {140, 80}, QRectF(10, 10, 120, 60))
                        .isEmpty())
            << id;
    // Titles show the prop colour only in their marked runs, and an unmarked highlight word has no highlight.
    for (const char* id : {"title", "hiword"}) {
        PropArt::Params params = propParams(QString::fromUtf8(id), 300, 60);
        params.text = QStringLiteral("Nothing marked");
        EXPECT_TRUE(propColouredBounds(params, {320, 80}, QRectF(10, 10, 300, 60)).isEmpty()) << id;
        params.text = QStringLiteral("One *marked* word");
        EXPECT_FALSE(propColouredBounds(params, {320, 80}, QRectF(10, 10, 300, 60)).isEmpty()) << id;
    }
}

TEST(PropArtKinds, StrokesDrawOn) {
    PropArt::Params arrow = propParams(QStringLiteral("arrow"), 100, 100);
    arrow.drawn = 0;
    EXPECT_TRUE(isBlank(*PropArt::image(arrow)));
    arrow.drawn = 1;
    EXPECT_FALSE(isBlank(*PropArt::image(arrow)));

    // The corners appear one after another, top left first.
    PropArt::Params corners = propParams(QStringLiteral("corners"), 200, 120, 4);
    corners.drawn = 0.25;
    const QRect topLeft = inkBounds(kindImage(corners, {220, 140}, QRectF(10, 10, 200, 120)), 60);
    EXPECT_LT(topLeft.right(), 60);
    EXPECT_LT(topLeft.bottom(), 60);

    // The connector ends in a dot once its curve is all but complete.
    PropArt::Params connector = propParams(QStringLiteral("connector"), 200, 80, 8); // dots 6 wide
    const QPointF end(10 + 0.96 * 200, 10 + 0.2 * 80);
    const auto dotAlpha = [&](double drawn) {
        connector.drawn = drawn;
        const QImage image = kindImage(connector, {220, 100}, QRectF(10, 10, 200, 80));
        return qAlpha(image.pixel(int(end.x()) + 3, int(end.y()) + 3)); // in the end dot, off the curve
    };
    EXPECT_EQ(dotAlpha(0.98), 0);
    EXPECT_GT(dotAlpha(0.99), 200);
}

TEST(PropArtKinds, BoxOutlineGrowsClockwise) {
    PropArt::Params box = propParams(QStringLiteral("box"), 200, 100, 4);
    const auto draw = [&](double drawn) {
        box.drawn = drawn;
        return kindImage(box, {220, 120}, QRectF(10, 10, 200, 100));
    };
    EXPECT_TRUE(isBlank(draw(0)));
    const QImage half = draw(0.5); // from the top edge's start round to the bottom right corner
    const auto inked = [&](int x, int y) { return qAlpha(half.pixel(x, y)) > 100; };
    EXPECT_TRUE(inked(110, 12));  // top edge
    EXPECT_TRUE(inked(208, 60));  // right edge
    EXPECT_FALSE(inked(110, 108)); // bottom edge
    EXPECT_FALSE(inked(12, 60));  // left edge
    EXPECT_TRUE(samePixels(draw(0.999), draw(1)));
}

TEST(PropArtKinds, SpotlightAndPrivacyStandInsShowOnlyInPreviews) {
    PropArt::Params spot = propParams(QStringLiteral("spot"), 100, 50);
    const QRectF rect(50, 25, 100, 50);
    const QImage plain = kindImage(spot, {200, 100}, rect);
    EXPECT_EQ(qAlpha(plain.pixel(100, 50)), 0);
    EXPECT_EQ(qAlpha(plain.pixel(35, 50)), 0);
    spot.preview = true;
    const QImage preview = kindImage(spot, {200, 100}, rect);
    EXPECT_EQ(qAlpha(preview.pixel(100, 50)), 0); // the hole
    EXPECT_NEAR(qAlpha(preview.pixel(35, 50)), 140, 2); // the surround reaches 0.2 × R.width out
    EXPECT_EQ(qAlpha(preview.pixel(25, 50)), 0);

    for (const char* id : {"blur", "pix", "redact"}) {
        PropArt::Params privacy = propParams(QString::fromUtf8(id), 100, 40);
        EXPECT_TRUE(isBlank(*PropArt::image(privacy))) << id;
        privacy.preview = true;
        EXPECT_FALSE(isBlank(*PropArt::image(privacy))) << id;
    }
}

TEST(PropArtKinds, Geometry) {
    // The marker is its colour at 0.45 of its alpha.
    const QImage marker = kindImage(propParams(QStringLiteral("marker"), 100, 40), {120, 60}, QRectF(10, 10, 100, 40));
    EXPECT_NEAR(qAlpha(marker.pixel(60, 30)), 115, 1);

    // The magnifier's rim is a circle of diameter 96 centred in a 200 × 100 rectangle.
    const QRect rim = propColouredBounds(propParams(QStringLiteral("lens"), 200, 100, 2), {240, 140}, QRectF(20, 20, 200, 100));
    EXPECT_NEAR(rim.width(), 96 + 4, 2); // plus the stroke, max(0.04 × 100, line) wide
    EXPECT_NEAR(rim.center().x(), 120, 1);
    EXPECT_NEAR(rim.center().y(), 70, 1);

    // The rectangle's stroke: inset 1, width 2, so it reaches the edges of R exactly.
    EXPECT_EQ(inkBounds(kindImage(propParams(QStringLiteral("rect"), 100, 50, 4), {120, 70}, QRectF(10, 10, 100, 50)), 100),
              QRect(10, 10, 100, 50));

    // The tap's ring lies flat near the bottom: 120 × 60 with its top 74.4 above R's bottom.
    const QRect ring = propColouredBounds(propParams(QStringLiteral("tap"), 200, 200), {200, 200}, QRectF(0, 0, 200, 200));
    EXPECT_NEAR(ring.left(), 40 - 5, 1);
    EXPECT_NEAR(ring.right(), 160 + 4, 1);
    EXPECT_NEAR(ring.top(), 200 - 74.4 - 5, 1);
    EXPECT_NEAR(ring.bottom(), 200 - 14.4 + 4, 1);

    // A stretched hand-drawn circle fills a flat rectangle.
    const QRect circle = inkBounds(kindImage(propParams(QStringLiteral("circle"), 300, 60, 3), {320, 80}, QRectF(10, 10, 300, 60)));
    EXPECT_GT(circle.width(), 280);
    EXPECT_GT(circle.height(), 50);
}

TEST(PropArtKinds, KeyCaps) {
    PropArt::Params keys = propParams(QStringLiteral("key"), 600, 100);
    const auto caps = [&](const QString& text) {
        keys.text = text;
        return kindImage(keys, {640, 140}, QRectF(20, 20, 600, 100));
    };
    EXPECT_TRUE(isBlank(caps(QStringLiteral("   "))));
    // A single short label takes the least key width, 145 of 159.
    const QRect one = inkBounds(caps(QStringLiteral("i")), 250);
    EXPECT_NEAR(double(one.width()) / one.height(), 145.0 / 159, 0.02);
    // Three labels: three keys side by side, each at least as wide as that one.
    const QRect three = inkBounds(caps(QStringLiteral("\u2318 \u21E7 i")), 250);
    EXPECT_EQ(three.height(), one.height());
    EXPECT_GE(three.width(), 3 * one.width());
}

TEST(PropArtKinds, StepTrackerFillsTheDoneSteps) {
    PropArt::Params steps = propParams(QStringLiteral("steps"), 400, 80);
    const auto filled = [&](const char* text) {
        steps.text = QString::fromUtf8(text);
        return propColouredBounds(steps, {420, 100}, QRectF(10, 10, 400, 80));
    };
    const QRect all = filled("5/5");
    const QRect two = filled("2/5");
    EXPECT_EQ(two.left(), all.left());
    EXPECT_NEAR(double(two.width()) / all.width(), (2 + 0.6) / (5 + 4 * 0.6), 0.02);
    EXPECT_TRUE(filled("0/4").isEmpty());
    EXPECT_EQ(filled("7/3"), filled("3/3"));
}

TEST(PropArtKinds, ChecklistMarksShowBeforeTheItemsType) {
    PropArt::Params check = propParams(QStringLiteral("check"), 300, 200);
    check.text = QStringLiteral("Open the app\nName the project\n\nPress Create");
    const auto darkInk = [&](double typed) {
        check.typed = typed;
        const QImage image = kindImage(check, {340, 240}, QRectF(20, 20, 300, 200));
        QRect bounds;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.alpha() > 200 && c.red() < 80 && c.green() < 80 && c.blue() < 80) bounds |= QRect(x, y, 1, 1);
            }
        return bounds;
    };
    EXPECT_TRUE(darkInk(0).isEmpty()); // only the green and grey marks
    EXPECT_GT(darkInk(1).width(), 150);
}

TEST(PropArtKinds, TypewriterCaretBlinksOnceTyped) {
    PropArt::Params typer = propParams(QStringLiteral("typer"), 300, 60);
    typer.text = QStringLiteral("0123456789");
    const auto at = [&](double typed, double elapsed) {
        typer.typed = typed;
        typer.elapsed = elapsed;
        return kindImage(typer, {320, 80}, QRectF(10, 10, 300, 60));
    };
    EXPECT_TRUE(samePixels(at(1, 0.2), at(1, 1.4)));
    EXPECT_FALSE(samePixels(at(1, 0.2), at(1, 0.7)));
    EXPECT_TRUE(samePixels(at(0.5, 0.2), at(0.5, 0.7))); // still typing: always shown
    EXPECT_FALSE(propColouredBounds(typer, {320, 80}, QRectF(10, 10, 300, 60)).isEmpty());
}

TEST(PropArtKinds, BarsGrowOverTheirFirstSecondAndAFifth) {
    struct Case {
        const char* id;
        const char* text;
        QSize size;
    };
    for (const Case& c : {Case{"progress", "40%", {400, 20}}, Case{"poll", "Which?\nPro 50%", {300, 200}}}) {
        PropArt::Params params = propParams(QString::fromUtf8(c.id), c.size.width(), c.size.height());
        params.text = QString::fromUtf8(c.text);
        const auto bar = [&](double elapsed) {
            params.elapsed = elapsed;
            return propColouredBounds(params, c.size + QSize(20, 20), QRectF(10, 10, c.size.width(), c.size.height()));
        };
        EXPECT_TRUE(bar(0).isEmpty()) << c.id;
        const double full = bar(1.2).width();
        EXPECT_NEAR(bar(0.6).width() / full, 0.875, 0.02) << c.id;
        EXPECT_EQ(bar(5).width(), full) << c.id;
    }
    // The progress bar fills its text's share of the track, or 0.68 without a number.
    PropArt::Params progress = propParams(QStringLiteral("progress"), 400, 20);
    progress.elapsed = 2;
    const auto share = [&](const char* text) {
        progress.text = QString::fromUtf8(text);
        return propColouredBounds(progress, {420, 40}, QRectF(10, 10, 400, 20)).width() / 400.0;
    };
    EXPECT_NEAR(share("40%"), 0.4, 0.01);
    EXPECT_NEAR(share("done"), 0.68, 0.01);
    // The bar is 6 high in a rect 10 high, and the full height of a rect 4 high.
    for (const auto& [height, bar] : {std::pair{10, 6}, std::pair{4, 4}}) {
        progress.text = QStringLiteral("100");
        EXPECT_EQ(inkBounds(kindImage(progress, {420, 40}, QRectF(10, 10, 400, height)), 100).height(), bar) << height;
    }
}

TEST(PropArtKinds, QRCodeIsSharpAndEmptyTextLeavesTheSquare) {
    PropArt::Params qr = propParams(QStringLiteral("qr"), 200, 200);
    const auto code = [&](const QString& text) {
        qr.text = text;
        return kindImage(qr, {220, 220}, QRectF(10, 10, 200, 200));
    };
    EXPECT_TRUE(samePixels(code(QStringLiteral("  \n ")), code(QString())));
    const QImage site = code(QStringLiteral("https://example.com/x"));
    EXPECT_FALSE(samePixels(site, code(QString())));
    EXPECT_FALSE(samePixels(site, code(QStringLiteral("https://example.com/y"))));
    // Inside the square's margin every pixel is a module: black or white, nothing between.
    for (int y = 30; y < 190; ++y)
        for (int x = 30; x < 190; ++x) {
            const int level = qGray(site.pixel(x, y));
            ASSERT_TRUE(level == 0 || level == 255) << x << ", " << y;
        }
    // Too much text for any code: the square alone.
    EXPECT_TRUE(samePixels(code(QString(8000, u'x')), code(QString())));
}

TEST(PropArtKinds, EveryKindCopesWithExtremeShapes) {
    for (const PropKind& kind : PropLibrary::all()) {
        for (const QSizeF size : {QSizeF(400, 12), QSizeF(12, 400), QSizeF(1, 1)}) {
            PropArt::Params params = propParams(kind.id, size.width(), size.height(), 1);
            params.text = kind.sampleText.value_or(QString());
            params.preview = true;
            EXPECT_TRUE(PropArt::image(params)) << kind.id.toStdString();
        }
    }
}

} // namespace
} // namespace vistrel
