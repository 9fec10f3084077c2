// The colour well: a colour shown from outside sends nothing, the user's moves in the dialog are
// sent while it is open, and Cancel sends the colour the dialog opened with.

#include "Vistrel/design/controls/VColorWell.h"

#include "Render/frame/ArtColor.h"

#include <QColorDialog>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(VColorWellTest, SendsTheUsersPicksAndPutsTheFirstColourBackOnCancel) {
    VColorWell well(QStringLiteral("From"));
    well.show();
    QSignalSpy edited(&well, &VColorWell::colorEdited);
    well.setColor(RGBAColor::violet());
    EXPECT_EQ(well.color(), RGBAColor::violet());
    EXPECT_EQ(edited.count(), 0);
    EXPECT_EQ(well.accessibleName(), QStringLiteral("From"));

    QTest::mouseClick(&well, Qt::LeftButton);
    QColorDialog* dialog = well.dialog();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->testOption(QColorDialog::ShowAlphaChannel));
    EXPECT_EQ(edited.count(), 0) << "opening the dialog on the well's colour is no pick";
    dialog->setCurrentColor(QColor(0, 128, 255, 128)); // the dialog may pass through a step on the way
    ASSERT_GE(edited.count(), 1);
    const RGBAColor picked = edited.back().front().value<RGBAColor>();
    EXPECT_NEAR(picked.b, 1.0, 1e-6);
    EXPECT_NEAR(picked.a, 128 / 255.0, 1e-6);
    EXPECT_EQ(well.color(), picked);

    const qsizetype picks = edited.count();
    well.setColor(RGBAColor::coral()); // an undo while the dialog is open
    EXPECT_EQ(edited.count(), picks);
    EXPECT_EQ(dialog->currentColor().rgb(), toQColor(RGBAColor::coral()).rgb());

    dialog->reject();
    ASSERT_EQ(edited.count(), picks + 1);
    EXPECT_EQ(edited.back().front().value<RGBAColor>(), RGBAColor::violet());
    EXPECT_EQ(well.color(), RGBAColor::violet());
}

} // namespace
} // namespace vistrel
