// The area selector's model without a screen: which display and which corner handle a point
// hits, dragging, resizing, moving and nudging a rectangle kept on its display, a click taking
// the highlight, Return and Escape answering once, and the loupe's pixels and colour.

#include "Vistrel/shots/ShotSelectionModel.h"

#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using Model = ShotSelectionModel;

const std::vector<Model::Display> kDisplays = {{1, QRect(0, 0, 1920, 1080)}, {2, QRect(1920, 0, 1280, 1024)}};

// A picture whose every pixel says where it is.
QImage positions(const QRect& bounds) {
    QImage image(bounds.size(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((bounds.x() + x) % 256, (bounds.y() + y) % 256, 7));
    return image;
}

struct Answers {
    std::vector<std::optional<Model::Choice>> heard;
    void listen(Model& model) {
        model.onFinished = [this](std::optional<Model::Choice> choice) { heard.push_back(choice); };
    }
};

TEST(ShotSelectionModelTest, PointsFindTheirDisplayAndCornerHandles) {
    const Model model(kDisplays, {}, {});
    EXPECT_EQ(model.display({1919, 500}), 1u);
    EXPECT_EQ(model.display({1920, 500}), 2u) << "the first pixel of the second display";
    EXPECT_EQ(model.display({2500, 1050}), std::nullopt) << "below the shorter display";

    using Corner = Model::Corner;
    const QRect rect(100, 100, 200, 100); // corners at 100 and 300 across, 100 and 200 down
    const struct {
        QPointF point;
        QRect rect;
        std::optional<Corner> corner;
    } cases[] = {
        {{112, 100}, rect, Corner::topLeft},
        {{112.1, 100}, rect, std::nullopt},
        {{300, 88}, rect, Corner::topRight},
        {{92, 192}, rect, Corner::bottomLeft},
        {{305, 205}, rect, Corner::bottomRight},
        {{200, 150}, rect, std::nullopt},
        // Every corner within reach of a tiny rectangle: top-left, then top-right, then bottom-left.
        {{10, 10}, QRect(5, 5, 10, 10), Corner::topLeft},
        {{27, 10}, QRect(5, 5, 20, 10), Corner::topRight},
        {{4, 26}, QRect(5, 5, 10, 20), Corner::bottomLeft},
    };
    for (const auto& c : cases) EXPECT_EQ(Model::corner(c.point, c.rect), c.corner) << c.point.x() << "," << c.point.y();
}

TEST(ShotSelectionModelTest, ADragMakesARectangleThatHandlesResizeAndTheInsideMovesWithinItsDisplay) {
    Model model(kDisplays, {}, {});
    Answers answers;
    answers.listen(model);
    model.press({300, 200});
    model.drag({301, 201});
    EXPECT_FALSE(model.selection()) << "a twitch is no drag";
    model.drag({100, 50});
    model.release({100, 50});
    EXPECT_EQ(model.selection(), QRect(100, 50, 200, 150)) << "dragged up and to the left";
    EXPECT_TRUE(answers.heard.empty()) << "a drag leaves the rectangle to adjust";

    // The bottom-right handle, then the inside; a drag off the screen stops at its edge.
    model.press({300, 200});
    model.release({350, 260});
    EXPECT_EQ(model.selection(), QRect(100, 50, 250, 210));
    model.press({200, 100});
    model.release({5000, 100});
    EXPECT_EQ(model.selection(), QRect(1670, 50, 250, 210)) << "kept on its display";

    // Spanning across two displays keeps the part on the display where it began.
    model.press({10, 10});
    model.release({11, 10});
    EXPECT_FALSE(model.selection()) << "a click outside starts again";
    model.press({1800, 900});
    model.release({2100, 1200});
    EXPECT_EQ(model.selection(), QRect(1800, 900, 120, 180));

    model.key(Model::Key::confirm);
    ASSERT_EQ(answers.heard.size(), 1u);
    EXPECT_EQ(answers.heard.front(), (Model::Choice{1, QRect(1800, 900, 120, 180)}));
    model.key(Model::Key::cancel);
    EXPECT_EQ(answers.heard.size(), 1u) << "answered once";
}

TEST(ShotSelectionModelTest, ArrowsNudgeTheRectangleAPixelOrTenAndAltResizesIt) {
    using Key = Model::Key;
    using Step = Model::Step;
    using Nudge = Model::Nudge;
    const struct {
        Key key;
        Step step;
        Nudge nudge;
        QRect after;
    } cases[] = {
        {Key::left, Step::one, Nudge::move, QRect(99, 100, 50, 40)},
        {Key::down, Step::ten, Nudge::move, QRect(100, 110, 50, 40)},
        {Key::right, Step::one, Nudge::resize, QRect(100, 100, 51, 40)},
        {Key::up, Step::ten, Nudge::resize, QRect(100, 100, 50, 30)},
    };
    for (const auto& c : cases) {
        Model model(kDisplays, {}, {});
        model.press({100, 100});
        model.release({150, 140});
        EXPECT_TRUE(model.key(c.key, c.step, c.nudge));
        EXPECT_EQ(model.selection(), c.after) << int(c.key) << " " << int(c.step) << " " << int(c.nudge);
    }
    // At the display's edge a nudge goes no further; a resize never makes it vanish.
    Model model(kDisplays, {}, {});
    model.press({0, 0});
    model.release({5, 3});
    model.key(Key::left, Step::ten);
    model.key(Key::up, Step::ten, Nudge::resize);
    EXPECT_EQ(model.selection(), QRect(0, 0, 5, 1));
}

TEST(ShotSelectionModelTest, AClickTakesTheHighlightReturnTakesItTooAndEscapeAnswersNothing) {
    std::vector<QPoint> asked;
    const Model::Snapping snapping = [&asked](QPoint pointer, const QRect& display) -> std::optional<Model::Snap> {
        asked.push_back(pointer);
        if (!QRect(200, 200, 300, 100).contains(pointer)) return std::nullopt;
        EXPECT_EQ(display, QRect(0, 0, 1920, 1080));
        return Model::Snap{QRect(200, 200, 300, 100), QStringLiteral("Save")};
    };
    {
        Model model(kDisplays, {}, snapping);
        Answers answers;
        answers.listen(model);
        model.hover({250, 250});
        EXPECT_FALSE(model.snap()) << "looked up when asked, not at every move";
        model.refreshSnap();
        EXPECT_EQ(model.snap(), (Model::Snap{QRect(200, 200, 300, 100), QStringLiteral("Save")}));
        model.refreshSnap();
        EXPECT_EQ(asked.size(), 1u) << "the pointer has not moved";
        model.press({250, 250});
        model.release({251, 250});
        ASSERT_EQ(answers.heard.size(), 1u);
        EXPECT_EQ(answers.heard.front(), (Model::Choice{1, QRect(200, 200, 300, 100)}));
    }
    {
        Model model(kDisplays, {}, snapping);
        Answers answers;
        answers.listen(model);
        model.hover({10, 10});
        model.press({10, 10});
        model.release({10, 10});
        EXPECT_TRUE(answers.heard.empty()) << "a click over nothing highlighted takes nothing";
        model.hover({300, 250});
        model.key(Model::Key::confirm);
        ASSERT_EQ(answers.heard.size(), 1u);
        EXPECT_EQ(answers.heard.front()->rect, QRect(200, 200, 300, 100));
    }
    {
        Model model(kDisplays, {}, snapping);
        Answers answers;
        answers.listen(model);
        model.press({100, 100});
        model.release({300, 300});
        model.hover({250, 250});
        model.refreshSnap();
        EXPECT_FALSE(model.snap()) << "no highlight over a rectangle";
        model.key(Model::Key::cancel);
        model.key(Model::Key::confirm);
        EXPECT_EQ(answers.heard, (std::vector<std::optional<Model::Choice>>{std::nullopt}));
    }
}

TEST(ShotSelectionModelTest, TheLoupeShowsThePixelsAroundThePointerAndItsColour) {
    const QRect first(0, 0, 1920, 1080), second(1920, 0, 1280, 1024);
    Model model(kDisplays, {}, {});
    model.hover({1919, 3});
    EXPECT_FALSE(model.loupe()) << "no pictures yet";
    model.setLoupeImages({{1, first, positions(first)}, {2, second, positions(second)}});
    const std::optional<Model::Loupe> loupe = model.loupe();
    ASSERT_TRUE(loupe);
    const int half = Model::kLoupeCells / 2;
    ASSERT_EQ(loupe->pixels.size(), QSize(Model::kLoupeCells, Model::kLoupeCells));
    EXPECT_EQ(loupe->colour, QColor(1919 % 256, 3, 7));
    EXPECT_EQ(loupe->pixels.pixel(half, half), qRgb(1919 % 256, 3, 7));
    EXPECT_EQ(loupe->pixels.pixel(half + 1, half), qRgb(1920 % 256, 3, 7)) << "across into the next display";
    EXPECT_EQ(qAlpha(loupe->pixels.pixel(half, 0)), 0) << "above the screen";

    // Frozen pictures are what the loupe reads, whatever arrives later.
    QImage black(first.size(), QImage::Format_RGB32);
    black.fill(Qt::black);
    Model frozen(kDisplays, {{1, first, black}}, {});
    frozen.setLoupeImages({{1, first, positions(first)}});
    frozen.hover({50, 50});
    ASSERT_TRUE(frozen.loupe());
    EXPECT_EQ(frozen.loupe()->colour, QColor(Qt::black));
}

} // namespace
} // namespace vistrel
