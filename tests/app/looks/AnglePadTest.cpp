// The angle pad: arrow keys step from the selected position without wrapping, a press on the
// selected tile still picks it, and exactly one tile is lit.

#include "Vistrel/looks/AnglePad.h"
#include "Vistrel/looks/AngleTile.h"

#include <QAbstractButton>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(AnglePadTest, ArrowKeysStepWithinTheGridAndPassOnAtItsEdge) {
    using P = AnglePosition;
    const struct {
        P from;
        Qt::Key key;
        std::optional<P> picked;
    } cases[] = {
        {P::highLeft, Qt::Key_Left, std::nullopt}, {P::highLeft, Qt::Key_Up, std::nullopt},
        {P::highLeft, Qt::Key_Right, P::high},     {P::highLeft, Qt::Key_Down, P::left},
        {P::flat, Qt::Key_Down, P::low},           {P::flat, Qt::Key_Right, P::right},
        {P::lowRight, Qt::Key_Down, std::nullopt}, {P::lowRight, Qt::Key_Up, P::right},
    };
    for (const auto& c : cases) {
        AnglePad pad(c.from);
        QSignalSpy picks(&pad, &AnglePad::picked);
        QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier);
        QApplication::sendEvent(pad.cell(c.from), &press);
        if (c.picked) {
            ASSERT_EQ(picks.size(), 1) << AnglePad::caseName(c.from).toStdString();
            EXPECT_EQ(picks.front().front().value<AnglePosition>(), *c.picked);
            EXPECT_TRUE(press.isAccepted());
        } else {
            EXPECT_TRUE(picks.isEmpty()) << AnglePad::caseName(c.from).toStdString();
        }
        EXPECT_EQ(pad.selected(), c.from) << "the owner decides what is shown";
    }
}

TEST(AnglePadTest, TheSelectedTileIsTheOnlyLitOneAndStillPicks) {
    AnglePad pad(AnglePosition::highRight);
    int lit = 0;
    for (AnglePosition position : AnglePositions::allCases) {
        lit += pad.cell(position)->isChecked();
        EXPECT_EQ(pad.cell(position)->objectName(), QStringLiteral("zoom.angle.") + AnglePad::caseName(position));
    }
    EXPECT_EQ(lit, 1);
    EXPECT_TRUE(pad.cell(AnglePosition::highRight)->isChecked());
    QSignalSpy picks(&pad, &AnglePad::picked);
    pad.resize(AnglePad::side, AnglePad::side);
    QTest::mouseClick(pad.cell(AnglePosition::highRight), Qt::LeftButton);
    ASSERT_EQ(picks.size(), 1);
    EXPECT_EQ(picks.front().front().value<AnglePosition>(), AnglePosition::highRight);
    EXPECT_EQ(pad.objectName(), QStringLiteral("zoom.angle.pad"));
}

TEST(AnglePadTest, TileCornersAreAFifthOfTheHeightButAtLeastTwoPoints) {
    EXPECT_DOUBLE_EQ(AngleTile::cornerRadius(QSizeF(14, 10)), 2.0);
    EXPECT_NEAR(AngleTile::cornerRadius(QSizeF(22, 15)), 2.7, 1e-9);
}

} // namespace
} // namespace vistrel
