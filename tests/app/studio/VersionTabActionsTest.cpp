// A version tab offers its context menu's commands as named accessibility actions.

#include "StudioFixture.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/state/StudioState.h"
#include "Vistrel/studio/topbar/VersionTabs.h"

#include "tests/app/editor/EditorFixture.h"
#include "tests/support/QStringPrinter.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QDialog>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

QStringList actionNames(QWidget* tab) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(tab);
    return face && face->actionInterface() ? face->actionInterface()->actionNames() : QStringList();
}

TEST(VersionTabActions, RenameDuplicateAndDeleteAreNamedActions) {
    StudioFixture fixture;
    EditorModel model(fixture.package);
    StudioState studio;
    VersionTabs tabs(model, studio);
    ASSERT_EQ(tabs.tabs().size(), 1u);
    const QStringList single = actionNames(tabs.tabs().front());
    EXPECT_TRUE(single.contains(QStringLiteral("Rename…"))) << single.join(u',').toStdString();
    EXPECT_TRUE(single.contains(QStringLiteral("Duplicate")));
    // The only version lists Delete, as its menu does, but it cannot be deleted.
    ASSERT_TRUE(single.contains(QStringLiteral("Delete")));
    const std::size_t steps = model.document().undoStack().size();
    QAccessible::queryAccessibleInterface(tabs.tabs().front())->actionInterface()->doAction(QStringLiteral("Delete"));
    QCoreApplication::processEvents();
    EXPECT_EQ(model.document().project().versions().size(), 1u);
    EXPECT_EQ(model.document().undoStack().size(), steps);

    QAccessible::queryAccessibleInterface(tabs.tabs().front())->actionInterface()->doAction(QStringLiteral("Duplicate"));
    ASSERT_TRUE(pumpUntil([&] { return tabs.tabs().size() == 2; }));
    EXPECT_EQ(model.document().lastUndoName(), QStringLiteral("Duplicate version"));
    QWidget* second = tabs.tabs().back();
    EXPECT_TRUE(actionNames(second).contains(QStringLiteral("Delete")));
    QAccessible::queryAccessibleInterface(second)->actionInterface()->doAction(QStringLiteral("Rename…"));
    ASSERT_NE(tabs.renameDialog(), nullptr);
    tabs.cancelRename();
    QAccessible::queryAccessibleInterface(second)->actionInterface()->doAction(QStringLiteral("Delete"));
    ASSERT_TRUE(pumpUntil([&] { return tabs.tabs().size() == 1; }));
    model.close();
}

} // namespace
} // namespace vistrel
