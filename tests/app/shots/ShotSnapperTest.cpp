// What the area selector highlights, with the windows and elements given: windows too small or
// nearly invisible are passed over, the frontmost window under the pointer counts, its smallest
// element that is big enough and fits the window and the display is taken, labels are cut and
// fall back to the application, and without accessibility whole windows are highlighted.

#include "Vistrel/shots/ShotSnapper.h"

#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

class FakeElements final : public ElementLocator {
public:
    bool available = true;
    std::vector<Element> chain; // deepest first
    std::vector<std::pair<QPointF, qint64>> asked;
    int limitAsked = 0;

    bool isAvailable() override { return available; }
    std::optional<Element> elementAt(QPointF) override { return std::nullopt; }
    std::optional<QRectF> typingSpot() override { return std::nullopt; }
    std::vector<Element> elementsAt(QPointF point, qint64 processID, int limit) override {
        asked.emplace_back(point, processID);
        limitAsked = limit;
        return {chain.begin(), chain.begin() + std::min<std::ptrdiff_t>(limit, std::ptrdiff_t(chain.size()))};
    }
};

ElementLocator::Element element(QRectF frame, std::optional<QString> label = std::nullopt) {
    ElementLocator::Element found;
    found.frame = frame;
    found.label = std::move(label);
    return found;
}

const QRect kDisplay(0, 0, 1920, 1080);

std::vector<ScreenWindow> windows() {
    return {
        {1, QStringLiteral("Ghost"), QStringLiteral("Ghost"), {}, 11, QRect(0, 0, 800, 600), 0.05},
        {2, QStringLiteral("Tiny"), QStringLiteral("Tiny"), {}, 12, QRect(90, 90, 40, 300), 1},
        {3, QStringLiteral("Editor"), QStringLiteral("Writer"), {}, 13, QRect(50, 50, 600, 400), 1},
        {4, QStringLiteral("Below"), QString(), {}, 14, QRect(1700, 900, 400, 300), 1},
    };
}

TEST(ShotSnapperTest, ListsTheWindowsWorthHighlightingFrontToBack) {
    FakeElements elements;
    const ShotSnapper snapper(windows(), &elements);
    EXPECT_TRUE(snapper.trusted());
    EXPECT_EQ(snapper.windows(), (std::vector<ShotSnapper::Window>{{13, QRect(50, 50, 600, 400), QStringLiteral("Writer")},
                                                                    {14, QRect(1700, 900, 400, 300), QStringLiteral("Window")}}));
    elements.available = false;
    EXPECT_FALSE(ShotSnapper(windows(), &elements).trusted());
    EXPECT_FALSE(ShotSnapper(windows(), nullptr).trusted());
}

TEST(ShotSnapperTest, TakesTheFirstElementThatFitsElseTheWindowOnTheDisplay) {
    const QString sixty(60, u'x');
    const struct {
        const char* what;
        std::vector<ElementLocator::Element> chain;
        QPoint pointer;
        std::optional<ShotSelectionModel::Snap> snap;
    } cases[] = {
        {"a button of 30 × 20 on its own", {element({100, 100, 30, 20}, QStringLiteral("Save"))}, {110, 110},
         ShotSelectionModel::Snap{QRect(100, 100, 30, 20), QStringLiteral("Save")}},
        {"a 20 × 20 icon gives way to its toolbar",
         {element({100, 100, 20, 20}, QStringLiteral("Icon")), element({60, 95, 400, 32}, QStringLiteral("Tools"))},
         {110, 110}, ShotSelectionModel::Snap{QRect(60, 95, 400, 32), QStringLiteral("Tools")}},
        {"blank labels fall back to the application", {element({100, 100, 80, 30}, QStringLiteral("   "))}, {110, 110},
         ShotSelectionModel::Snap{QRect(100, 100, 80, 30), QStringLiteral("Writer")}},
        {"long labels are cut", {element({100, 100, 80, 30}, sixty)}, {110, 110},
         ShotSelectionModel::Snap{QRect(100, 100, 80, 30), QString(40, u'x')}},
        {"bigger than the window: the window", {element({40, 40, 700, 500}, QStringLiteral("Huge"))}, {110, 110},
         ShotSelectionModel::Snap{QRect(50, 50, 600, 400), QStringLiteral("Writer")}},
        {"not under the pointer: the window", {element({300, 300, 80, 30}, QStringLiteral("Away"))}, {110, 110},
         ShotSelectionModel::Snap{QRect(50, 50, 600, 400), QStringLiteral("Writer")}},
        {"a window partly off the display is clipped to it", {}, {1800, 1000},
         ShotSelectionModel::Snap{QRect(1700, 900, 220, 180), QStringLiteral("Window")}},
        {"the bare desktop", {element({700, 700, 80, 30})}, {700, 700}, std::nullopt},
    };
    for (const auto& c : cases) {
        FakeElements elements;
        elements.chain = c.chain;
        const ShotSnapper snapper(windows(), &elements);
        EXPECT_EQ(snapper.snap(c.pointer, kDisplay), c.snap) << c.what;
    }
}

TEST(ShotSnapperTest, AsksOnlyTheWindowsOwnProcessForAtMostEightElements) {
    FakeElements elements;
    for (int i = 0; i < 12; ++i) elements.chain.push_back(element({100, 100, 10, 10}));
    elements.chain.push_back(element({60, 60, 300, 300}, QStringLiteral("Too far up")));
    const ShotSnapper snapper(windows(), &elements);
    EXPECT_EQ(snapper.snap({110, 110}, kDisplay), (ShotSelectionModel::Snap{QRect(50, 50, 600, 400), QStringLiteral("Writer")}));
    ASSERT_EQ(elements.asked.size(), 1u);
    EXPECT_EQ(elements.asked.front().second, 13) << "the window's process";
    EXPECT_EQ(elements.limitAsked, ShotSnapper::kElementsExamined);

    FakeElements untrusted;
    untrusted.available = false;
    untrusted.chain = {element({100, 100, 80, 30}, QStringLiteral("Save"))};
    EXPECT_EQ(ShotSnapper(windows(), &untrusted).snap({110, 110}, kDisplay)->frame, QRect(50, 50, 600, 400));
    EXPECT_TRUE(untrusted.asked.empty()) << "never asked without accessibility";
}

} // namespace
} // namespace vistrel
