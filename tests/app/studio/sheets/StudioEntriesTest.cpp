// Every entry of the Studio leads somewhere real: each top-bar control, each item of its menus,
// each tool of the tool strip and each sheet the window presents is used in turn, and none may
// answer that it arrives in a later version.

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/exporting/ExportQueue.h"
#include "Vistrel/studio/state/StudioState.h"
#include "Vistrel/studio/topbar/ExportSplitButton.h"
#include "Vistrel/studio/topbar/StudioTopBar.h"
#include "Vistrel/studio/window/StudioBody.h"
#include "Vistrel/studio/window/StudioToolBar.h"
#include "Vistrel/studio/window/StudioWindow.h"

#include "tests/app/editor/EditorFixture.h"
#include "tests/app/studio/StudioFixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// Entries that still say they come later because another part of this work builds them. Empty
// this list as those land.
const QStringList kStillLater = {};

bool exempt(const QString& entry) {
    for (const QString& pattern : kStillLater)
        if (QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern)).match(entry).hasMatch())
            return true;
    return false;
}

bool saysLater(const QString& text) {
    return text.contains(QStringLiteral("later version"), Qt::CaseInsensitive) ||
           text.contains(QStringLiteral("available in this version"), Qt::CaseInsensitive);
}

// The texts a widget tree shows now (hidden labels keep old texts).
QStringList texts(const QWidget* root) {
    QStringList found{root->windowTitle()};
    const auto shown = [root](const QWidget* w) { return w->isVisibleTo(root); };
    for (const QLabel* label : root->findChildren<QLabel*>())
        if (shown(label)) found << label->text();
    for (const VLabel* label : root->findChildren<VLabel*>())
        if (shown(label)) found << label->text();
    for (const QAbstractButton* button : root->findChildren<QAbstractButton*>())
        if (shown(button)) found << button->text();
    return found;
}

class StudioEntriesTest : public ::testing::Test {
protected:
    void SetUp() override {
        StudioWindow::Options options;
        options.exports = &queue;
        window = new StudioWindow(fixture.package, std::move(options));
        window->setAttribute(Qt::WA_DontShowOnScreen);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window) || window->isVisible());
        ASSERT_FALSE(window->model().document().loadError());
    }
    void TearDown() override {
        window->studio().setSheet(std::nullopt);
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        queue.cancelAll();
        pumpUntil([&] { return queue.running().empty(); }, 30000);
    }

    // Runs `use`, then looks for a "later" answer in the sheet, the side panel and the message;
    // closes what the entry opened.
    void check(const QString& entry, const std::function<void()>& use) {
        window->model().session().setMessage(std::nullopt);
        use();
        QApplication::processEvents();
        QStringList shown;
        if (QDialog* sheet = window->sheets().current()) shown << texts(sheet);
        shown << texts(window->body());
        shown << window->model().session().message().value_or(QString());
        const bool later = std::any_of(shown.begin(), shown.end(), saysLater);
        if (exempt(entry))
            std::cout << "[   NOTE   ] " << entry.toStdString() << (later ? " still says it comes later\n" : " is real now: drop it from the list\n");
        else
            EXPECT_FALSE(later) << entry.toStdString() << " leads to a \"later version\" answer";
        ++walked;
        window->studio().setSheet(std::nullopt);
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        QApplication::processEvents();
    }

    StudioFixture fixture;
    ExportQueue queue;
    StudioWindow* window = nullptr;
    int walked = 0;
};

TEST_F(StudioEntriesTest, EveryTopBarControlMenuItemToolAndSheetLeadsSomewhereReal) {
    StudioTopBar& bar = *window->topBar();
    // Adding a version rebuilds the tabs, so the buttons are held weakly.
    const QList<VButton*> found = bar.findChildren<VButton*>();
    for (const QPointer<VButton>& button : QList<QPointer<VButton>>(found.begin(), found.end())) {
        if (!button || !button->isVisible() || !button->isEnabled()) continue;
        check(button->objectName(), [button] { button->click(); });
    }
    ExportSplitButton& exports = *bar.exportButton();
    check(QStringLiteral("editor.export"), [&] { exports.mainPart()->click(); });
    for (QAction* item : exports.menu()->actions())
        if (!item->isSeparator()) check(item->objectName(), [item] { item->trigger(); });
    for (QMenu* menu : bar.findChildren<QMenu*>())
        for (QAction* item : menu->actions())
            if (!item->isSeparator() && item->isEnabled() && !item->menu())
                check(QStringLiteral("menu.") + item->text(), [item] { item->trigger(); });

    StudioToolBar& strip = *window->toolBar();
    for (const StudioTools::Group& group : StudioTools::groups())
        for (const StudioTool tool : group.tools)
            check(QStringLiteral("tool.") + StudioTools::rawValue(tool), [&] {
                QTest::mouseClick(&strip, Qt::LeftButton, {}, strip.buttonRect(tool).center().toPoint());
            });

    for (int i = 0; i <= int(StudioSheet::tour); ++i) {
        const auto sheet = StudioSheet(i);
        check(QStringLiteral("sheet.") + StudioSheets::rawValue(sheet), [&] { window->studio().setSheet(sheet); });
    }
    EXPECT_GT(walked, 30);
}

} // namespace
} // namespace vistrel
