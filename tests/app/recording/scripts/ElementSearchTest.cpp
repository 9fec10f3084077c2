// Finding an element by its label in an application's accessibility tree.

#include "Vistrel/recording/scripts/ElementSearch.h"

#include "Vistrel/platform/testing/FakeAccessibleTree.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using Element = FakeAccessibleTree::Element;

std::optional<QPointF> search(Element root, const QString& label, FakeAccessibleTree* tree = nullptr) {
    FakeAccessibleTree local;
    FakeAccessibleTree& used = tree ? *tree : local;
    used.setApplication(1, std::move(root));
    const std::atomic<bool> cancelled = false;
    return ElementSearch::find(*used.application(1), label, cancelled);
}

Element element(QStringList texts, QRectF frame, std::vector<Element> children = {}) {
    return Element{std::move(texts), frame, std::move(children)};
}

TEST(ElementSearchTest, ScoresEqualBeforeBeginningBeforeContaining) {
    EXPECT_EQ(ElementSearch::score("save", "save"), 3);
    EXPECT_EQ(ElementSearch::score("save as…", "save"), 2);
    EXPECT_EQ(ElementSearch::score("autosave", "save"), 1);
    EXPECT_EQ(ElementSearch::score("open", "save"), 0);
}

TEST(ElementSearchTest, TheBestTextWinsAndAnExactMatchEndsTheSearch) {
    const Element root = element({"App"}, QRectF(0, 0, 1000, 800),
                                 {
                                     element({"Autosave"}, QRectF(0, 0, 10, 10)),
                                     element({"Save As…"}, QRectF(100, 0, 10, 10)),
                                     element({"SAVE"}, QRectF(200, 0, 10, 10)),
                                     element({"Save"}, QRectF(300, 0, 10, 10)),
                                 });
    EXPECT_EQ(search(root, "save"), QPointF(205, 5)) << "ignores case, the first exact match wins";
    EXPECT_EQ(search(root, "Save as"), QPointF(105, 5));
    EXPECT_EQ(search(root, "autos"), QPointF(5, 5));
    EXPECT_EQ(search(root, "ave"), QPointF(5, 5)) << "among equal scores the first met wins";
    EXPECT_FALSE(search(root, "quit"));
}

TEST(ElementSearchTest, ElementsWithoutAVisibleFrameAreNeverChosen) {
    Element hidden = element({"Send"}, QRectF(50, 50, 0, 20));
    Element frameless{{"Send"}, std::nullopt, {}};
    const Element root = element({}, QRectF(0, 0, 500, 500),
                                 {hidden, frameless, element({"Send later"}, QRectF(0, 100, 40, 20))});
    EXPECT_EQ(search(root, "send"), QPointF(20, 110));
    EXPECT_FALSE(search(element({}, QRectF(), {hidden}), "send"));
}

TEST(ElementSearchTest, NearerElementsWinOverDeeperOnes) {
    // Breadth first: the shallow "Done" is met before the deep one, though the deep one is an
    // earlier sibling's child.
    const Element root =
        element({}, QRectF(0, 0, 500, 500),
                {element({}, QRectF(0, 0, 100, 100), {element({"Done!"}, QRectF(0, 0, 10, 10))}),
                 element({"Done?"}, QRectF(200, 200, 10, 10))});
    EXPECT_EQ(search(root, "done"), QPointF(205, 205));
}

TEST(ElementSearchTest, VisitsAtMostFiveThousandElements) {
    std::vector<Element> many(6000, element({"Row"}, QRectF(0, 0, 0, 0)));
    many.push_back(element({"Needle"}, QRectF(10, 10, 10, 10)));
    FakeAccessibleTree tree;
    EXPECT_FALSE(search(element({}, QRectF(), std::move(many)), "needle", &tree));
    EXPECT_LE(tree.visited(), ElementSearch::kMaxVisited);
}

TEST(ElementSearchTest, ACancelledSearchFindsNothing) {
    FakeAccessibleTree tree;
    tree.setApplication(1, element({"Save"}, QRectF(0, 0, 10, 10)));
    const std::atomic<bool> cancelled = true;
    EXPECT_FALSE(ElementSearch::find(*tree.application(1), "Save", cancelled));
}

} // namespace
} // namespace vistrel
