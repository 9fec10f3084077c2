#include "Render/vision/ScreenChanges.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

using namespace vistrel;

namespace {

QImage blank() {
    QImage image(400, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QImage withBlocks(QImage image, const std::vector<QRect>& blocks, QColor colour = Qt::black) {
    QPainter painter(&image);
    for (const QRect& block : blocks) painter.fillRect(block, colour);
    return image;
}

void expectBox(const std::optional<NRect>& box, const std::optional<NRect>& expected, const char* label) {
    ASSERT_EQ(box.has_value(), expected.has_value()) << label;
    if (!box) return;
    EXPECT_NEAR(box->x, expected->x, 1e-9) << label;
    EXPECT_NEAR(box->y, expected->y, 1e-9) << label;
    EXPECT_NEAR(box->width, expected->width, 1e-9) << label;
    EXPECT_NEAR(box->height, expected->height, 1e-9) << label;
}

} // namespace

TEST(ScreenChanges, ChangedBoxFindsWhatMovedAndIgnoresNoise) {
    const QImage base = withBlocks(blank(), {{10, 10, 30, 12}});
    QImage noisy = base;
    for (int x = 0; x < noisy.width(); x += 3) noisy.setPixel(x, 100, qRgb(230, 230, 230)); // compression noise
    QImage speck = base;
    speck.setPixel(300, 150, qRgb(0, 0, 0)); // one stray pixel in a block
    const struct {
        const char* label;
        QImage after;
        std::optional<NRect> box;
    } cases[] = {
        {"the same picture", base, std::nullopt},
        {"noise under the threshold", noisy, std::nullopt},
        {"a lone pixel", speck, std::nullopt},
        // A glyph at (48..53, 10..22): the 8-pixel blocks 48..56 and 8..24.
        {"a typed glyph", withBlocks(base, {{48, 10, 6, 13}}), NRect{48 / 400.0, 8 / 200.0, 8 / 400.0, 16 / 200.0}},
        {"two changes make one box", withBlocks(base, {{48, 10, 6, 13}, {160, 100, 8, 8}}),
         NRect{48 / 400.0, 8 / 200.0, 120 / 400.0, 104 / 200.0}},
        {"another size", QImage(200, 100, QImage::Format_RGB32), std::nullopt},
    };
    for (const auto& c : cases) expectBox(ScreenChanges::changedBox(base, c.after), c.box, c.label);
}

// Places apart are told apart; a glyph whose strokes leave a block's gap is one place.
TEST(ScreenChanges, ChangedPlacesKeepsSeparateChangesApart) {
    const QImage base = withBlocks(blank(), {{10, 10, 30, 12}});
    const struct {
        const char* label;
        QImage after;
        std::vector<NRect> places;
    } cases[] = {
        {"the same picture", base, {}},
        {"two changes far apart", withBlocks(base, {{48, 10, 6, 13}, {160, 100, 8, 8}}),
         {NRect{48 / 400.0, 8 / 200.0, 8 / 400.0, 16 / 200.0}, NRect{160 / 400.0, 96 / 200.0, 8 / 400.0, 16 / 200.0}}},
        {"strokes a block apart", withBlocks(base, {{48, 10, 6, 13}, {64, 10, 6, 13}}),
         {NRect{48 / 400.0, 8 / 200.0, 24 / 400.0, 16 / 200.0}}},
        {"another size", QImage(200, 100, QImage::Format_RGB32), {}},
    };
    for (const auto& c : cases) {
        const std::vector<NRect> found = ScreenChanges::changedPlaces(base, c.after);
        ASSERT_EQ(found.size(), c.places.size()) << c.label;
        for (std::size_t i = 0; i < found.size(); ++i) expectBox(found[i], c.places[i], c.label);
    }
}

// A terminal that echoes each key at its caret, a screen that scrolls once, and clicks of which
// one changes the picture: the keys get the caret's place, the scroll's key gets none, and the
// clicks are told apart.
TEST(ScreenChanges, ReadGivesTypingItsPlaceAndTellsClicksApart) {
    const double keyTimes[] = {1.0, 1.1, 1.2, 1.3};
    InputLog log;
    for (const double t : keyTimes) log.keys.push_back({t, true, std::nullopt});
    log.keys.push_back({2.0, true, std::nullopt}); // Return: the whole page scrolls
    log.keys.push_back({2.5, false, QStringLiteral("Ctrl+C")});
    log.keys.push_back({2.6, true, std::nullopt, NPoint{0.9, 0.9}}); // the desktop's own word stays
    ClickEvent beforeTyping; // focuses the field the typing then fills, changing nothing itself
    beforeTyping.t = 0.5;
    ClickEvent focusing;
    focusing.t = 4;
    ClickEvent opening;
    opening.t = 6;
    ClickEvent right;
    right.t = 7;
    right.button = MouseButton::right;
    log.clicks = {beforeTyping, focusing, opening, right};

    const auto frameAt = [&](double seconds) -> std::optional<QImage> {
        int typed = 0;
        for (const double t : keyTimes) typed += seconds >= t + 0.02 ? 1 : 0;
        std::vector<QRect> glyphs;
        for (int k = 0; k < typed; ++k) glyphs.push_back(QRect(100 + 8 * k, 160, 6, 12));
        QImage image = withBlocks(blank(), glyphs);
        if (seconds >= 2.02) image = withBlocks(image, {{0, 0, 400, 200}}, Qt::darkBlue);
        if (seconds >= 6.1) image = withBlocks(image, {{300, 20, 60, 40}}, Qt::yellow); // a menu opens
        return image;
    };
    ScreenChanges::read(log, frameAt);

    for (std::size_t k = 0; k < 4; ++k) {
        ASSERT_TRUE(log.keys[k].textFocus) << k;
        EXPECT_NEAR(log.keys[k].textFocus->x, (100 + 8 * k + 4) / 400.0, 0.011) << k;
        EXPECT_NEAR(log.keys[k].textFocus->y, 0.8 + 0.04, 0.03) << k;
    }
    EXPECT_FALSE(log.keys[4].textFocus) << "a page that scrolls is no echo";
    EXPECT_FALSE(log.keys[5].textFocus) << "shortcuts are not typing";
    EXPECT_EQ(log.keys[6].textFocus, (NPoint{0.9, 0.9}));
    EXPECT_EQ(log.clicks[0].screenChanged, false) << "what the keys after it typed is not the click's";
    EXPECT_EQ(log.clicks[1].screenChanged, false);
    EXPECT_EQ(log.clicks[2].screenChanged, true);
    EXPECT_EQ(log.clicks[3].screenChanged, std::nullopt) << "only left clicks start zooms";

    InputLog unread = log;
    unread.clicks[1].screenChanged.reset();
    ScreenChanges::read(unread, [](double) { return std::optional<QImage>(); });
    EXPECT_EQ(unread.clicks[1].screenChanged, std::nullopt) << "without pictures nothing is claimed";
}
