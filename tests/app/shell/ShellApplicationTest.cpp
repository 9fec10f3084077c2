#include "Vistrel/shell/EditorWindow.h"
#include "Vistrel/shell/HubWindow.h"
#include "Vistrel/shell/ShellApplication.h"
#include "Vistrel/shell/ShellCommands.h"
#include "Vistrel/shell/UrlRequestHandler.h"
#include "tests/support/QStringPrinter.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(ShellApplicationTest, TheHubAndEditorsOpenAtTheirSizesOnceEach) {
    ShellApplication shell(true);
    HubWindow& hub = shell.hub();
    EXPECT_EQ(hub.windowTitle(), "Vistrel");
    EXPECT_EQ(hub.size(), QSize(1240, 860));
    EXPECT_EQ(hub.minimumSize(), QSize(1100, 720));

    QTemporaryDir folder;
    const QString package = folder.filePath("Demo.vistrel");
    shell.openEditor(package);
    EditorWindow* editor = shell.editorFor(package);
    ASSERT_NE(editor, nullptr);
    shell.openEditor(package);
    EXPECT_EQ(shell.editorFor(package), editor) << "a second window for the same package";
    EXPECT_EQ(editor->windowTitle(), "Editor");
    EXPECT_EQ(editor->size(), QSize(1440, 900));
    EXPECT_EQ(editor->minimumSize(), QSize(1240, 820));

    shell.setNotice(QStringLiteral("That link doesn't point to a Vistrel project."));
    EXPECT_EQ(shell.notice(), "That link doesn't point to a Vistrel project.");
}

TEST(ShellApplicationTest, TheMenusHoldTheCommandsWithTheirShortcuts) {
    ShellApplication shell(true);
    QStringList menus;
    for (QAction* menu : shell.hub().menuBar()->actions()) {
        QStringList items;
        for (QAction* item : menu->menu()->actions()) {
            if (item->isSeparator()) continue;
            items << item->text() + (item->shortcut().isEmpty() ? QString() : " " + item->shortcut().toString());
        }
        menus << menu->text() + ": " + items.join(", ");
    }
    EXPECT_EQ(menus, (QStringList{
                         "&Vistrel: Check for Updates…, Settings… Ctrl+,, Quit Vistrel Ctrl+Q",
                         "&File: New Recording Ctrl+N, Record Now Ctrl+Shift+N, Run Script…",
                         "&Window: Show Tray Panel, Show Hub Ctrl+L",
                         "&Help: Vistrel Help, Show Welcome Tour, Editor Tour, Open Sample Project",
                     }));
}

} // namespace
} // namespace vistrel
