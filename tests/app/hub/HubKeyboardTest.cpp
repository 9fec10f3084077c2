// The Hub by keyboard: sidebar rows and project cards answer Enter as they answer Space, the
// focused sidebar row shows its ring, and Ctrl+F takes the keys to the search field.

#include "HubHomeFixture.h"

#include "Vistrel/design/controls/KeyboardActivation.h"
#include "Vistrel/design/controls/VSearchField.h"
#include "Vistrel/hub/window/HubSidebar.h"
#include "Vistrel/hub/window/ProjectCard.h"
#include "Vistrel/hub/window/ProjectsPage.h"
#include "tests/support/QStringPrinter.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(HubKeyboard, EnterOpensRowsAndCardsTheFocusShowsAndCtrlFSearches) {
    KeyboardActivation::install(*QCoreApplication::instance());
    HubHomeFixture fixture;
    const QString package = fixture.makeProject({.name = QStringLiteral("Billing walkthrough")});
    fixture.open();
    QApplication::setActiveWindow(fixture.window.get());

    HubNavRow* projects = fixture.view().sidebar()->row(HubModel::Page::projects);
    ASSERT_TRUE(projects);
    const QImage unfocused = projects->grab().toImage();
    projects->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(projects->hasFocus());
    EXPECT_NE(projects->grab().toImage(), unfocused) << "the focused row shows no ring";
    QTest::keyClick(projects, Qt::Key_Return);
    EXPECT_EQ(fixture.hub().page(), HubModel::Page::projects) << "Enter on a sidebar row";

    ProjectsPage* page = fixture.view().projectsPage();
    ASSERT_TRUE(waitUntil([&] { return page->cards().size() == 1; }));
    ProjectCard* card = page->cards().front();
    card->setFocus(Qt::TabFocusReason);
    QTest::keyClick(card, Qt::Key_Return);
    ASSERT_TRUE(fixture.state->editorToOpen());
    EXPECT_EQ(QFileInfo(*fixture.state->editorToOpen()).fileName(), QFileInfo(package).fileName())
        << "Enter on a project card opens it";

    QTest::keyClick(card, Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(fixture.view().searchField()->lineEdit()->hasFocus()) << "Ctrl+F";
}

} // namespace
} // namespace vistrel
