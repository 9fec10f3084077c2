#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/platform/testing/FakeKeychain.h"
#include "Vistrel/platform/testing/FakeScreenGrabber.h"
#include "Vistrel/sharing/ShareSheet.h"
#include "Vistrel/services/AppState.h"
#include "Vistrel/services/TakeActivity.h"
#include "Vistrel/services/Updater.h"
#include "Vistrel/shell/AppDelegate.h"
#include "Vistrel/shell/HubWindow.h"
#include "Vistrel/shell/LaunchPool.h"
#include "Vistrel/shell/ShellApplication.h"
#include "Vistrel/webshot/WebCaptureSheet.h"
#include "Vistrel/cloud/VistrelCloud.h"
#include "Vistrel/hub/window/HubView.h"
#include "Vistrel/hub/window/TeamPage.h"
#include "Vistrel/shell/SettingsWindow.h"
#include "Vistrel/shell/Toast.h"
#include "Vistrel/shell/ShellCommands.h"
#include "Vistrel/shell/UrlRequestHandler.h"
#include "Vistrel/studio/state/StudioState.h"
#include "Vistrel/studio/window/StudioWindow.h"
#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"
#include "tests/app/services/ScriptedUpdateSource.h"
#include "tests/app/studio/StudioFixture.h"
#include "tests/support/QStringPrinter.h"

#include <QAction>
#include <QSet>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QTabWidget>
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
    StudioWindow* editor = shell.editorFor(package);
    ASSERT_NE(editor, nullptr);
    shell.openEditor(package);
    EXPECT_EQ(shell.editorFor(package), editor) << "a second window for the same package";
    ASSERT_TRUE(QDir().mkpath(package));
    ASSERT_TRUE(QFile::link(folder.path(), folder.filePath("alias")));
    shell.openEditor(folder.filePath("alias/./Demo.vistrel"));
    EXPECT_EQ(shell.editorFor(package), editor) << "a second window for another spelling of the package";
    // Opened again while minimised, the window comes back into sight.
    editor->setWindowState(Qt::WindowMinimized);
    ASSERT_TRUE(editor->isMinimized());
    shell.openEditor(package);
    EXPECT_FALSE(editor->isMinimized()) << "the editor stayed minimised";
    EXPECT_EQ(editor->windowTitle(), "Demo") << "titled after the project";
    EXPECT_EQ(editor->size(), QSize(1440, 900));
    EXPECT_EQ(editor->minimumSize(), QSize(1240, 820));

    shell.setNotice(QStringLiteral("That link doesn't point to a Vistrel project."));
    EXPECT_EQ(shell.notice(), "That link doesn't point to a Vistrel project.");
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

TEST(ShellApplicationTest, LaunchingFinishesOnceAfterTheHubIsFirstPainted) {
    // The pool runs the launch's jobs on a few threads, and has its usual size again after it.
    QThreadPool& pool = *QThreadPool::globalInstance();
    const int usual = pool.maxThreadCount();
    LaunchPool::narrow();
    EXPECT_LE(pool.maxThreadCount(), 2);
    ShellApplication shell(true);
    PaintCounter counter;
    shell.hub().view().installEventFilter(&counter);
    int launches = 0;
    int paintsAtLaunch = -1;
    QObject::connect(&shell.delegate(), &AppDelegate::launched, [&] {
        ++launches;
        paintsAtLaunch = counter.paints;
    });
    shell.start();
    EXPECT_TRUE(shell.hub().isVisible());
    EXPECT_EQ(launches, 0) << "not on the way to the first paint";
    EXPECT_TRUE(QTest::qWaitFor([&] { return launches > 0; }, 5000));
    EXPECT_GT(paintsAtLaunch, 0);
    EXPECT_EQ(pool.maxThreadCount(), usual);
    // The deadline that covers a Hub never painted passes without a second launch.
    QTest::qWait(ShellApplication::kLaunchDeadlineMs + 200);
    EXPECT_EQ(launches, 1);
}

TEST(ShellApplicationTest, TheApplicationStateDrivesTheBannerAndEditorsAndLinksFindWindows) {
    AppState state(std::make_shared<InMemorySettingsSuite>(), true, nullptr);
    FakeScreenGrabber grabber;
    grabber.openWindows = {{5, "", "Painter", "painter", 0, QRect(0, 0, 120, 80)}, // a tooltip
                           {7, "Notes", "Notes", "notes", 0, QRect(0, 0, 400, 300)},
                           {9, "Shell", "Terminal", "terminal", 0, QRect(0, 0, 400, 300)},
                           {11, "~", "Console", "gnome-terminal-server", 0, QRect(0, 0, 400, 300)}};
    ShellApplication shell(true, nullptr, &state, {.windows = &grabber});

    state.setNotice(QStringLiteral("Recovered 1 recording after an unexpected quit."));
    EXPECT_EQ(shell.hub().notice(), "Recovered 1 recording after an unexpected quit.");
    shell.setNotice(QStringLiteral("That link doesn't point to a Vistrel project."));
    EXPECT_EQ(state.notice(), std::optional<QString>("That link doesn't point to a Vistrel project."));

    QTemporaryDir folder;
    const QString package = folder.filePath("Take.vistrel");
    ASSERT_TRUE(QDir().mkpath(package));
    state.takeFinished(package);
    ASSERT_TRUE(state.editorToOpen());
    EXPECT_NE(shell.editorFor(*state.editorToOpen()), nullptr) << "a finished take opens its editor";

    std::optional<quint64> found;
    shell.findWindow(QStringLiteral("TERM"), [&](std::optional<quint64> window) { found = window; });
    EXPECT_EQ(found, std::optional<quint64>(9));
    shell.findWindow(QStringLiteral("gnome-terminal-server"), [&](std::optional<quint64> window) { found = window; });
    EXPECT_EQ(found, std::optional<quint64>(11)) << "a window's identifier (WM_CLASS instance) matches too";
    shell.findWindow(QStringLiteral("Painter"), [&](std::optional<quint64> window) { found = window; });
    EXPECT_EQ(found, std::nullopt) << "windows the record panel hides are never recorded";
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
                         "&File: New Recording Ctrl+N, Record Now Ctrl+Shift+N, Run Script…, Capture a Web Page… Ctrl+Shift+W",
                         "&Window: Show Tray Panel, Show Hub Ctrl+L",
                         "&Help: Vistrel Help, Show Welcome Tour, Editor Tour, Open Sample Project, Report an Issue…",
                     }));
    // File › Capture a Web Page… opens the web capture sheet.
    shell.commands().webPageShot->trigger();
    EXPECT_TRUE(QTest::qWaitFor([] { return WebCaptureSheet::current() && WebCaptureSheet::current()->isVisible(); }, 5000));
    if (WebCaptureSheet::current()) WebCaptureSheet::current()->close();
}

QAction* menuItem(QMenuBar* bar, const QString& text) {
    for (QAction* menu : bar->actions())
        for (QAction* item : menu->menu()->actions())
            if (item->text() == text) return item;
    return nullptr;
}

TEST(ShellApplicationTest, TheHelpMenuOpensTheSampleAndTheEditorTourOverIt) {
    QTemporaryDir folder;
    const QString sample = folder.filePath("Sample.vistrel");
    copySampleProject(sample); // a project that opens, so the editor can show the tour
    AppState state(std::make_shared<InMemorySettingsSuite>(), true, nullptr,
                   {.createSampleProject = [&] { return sample; }, .importArchive = {}});
    ShellApplication shell(true, nullptr, &state);

    menuItem(shell.hub().menuBar(), "Open Sample Project")->trigger();
    QTRY_VERIFY(shell.editorFor(sample) != nullptr);

    menuItem(shell.hub().menuBar(), "Editor Tour")->trigger();
    EXPECT_EQ(shell.editorFor(sample)->studio().sheet(), StudioSheet::tour);

    // The welcome tour is asked for through the state, which the tour's presenter follows.
    QAction* welcome = menuItem(shell.hub().menuBar(), "Show Welcome Tour");
    ASSERT_NE(welcome, nullptr);
    ASSERT_FALSE(state.showOnboarding());
    Toast::shared().hide();
    welcome->trigger();
    EXPECT_TRUE(state.showOnboarding());
    EXPECT_FALSE(Toast::shared().isShowing()) << "no notice in place of the tour";
}

TEST(ShellApplicationTest, TheEditorTourWithoutAnEditorSaysWhereItIs) {
    ShellApplication shell(true);
    shell.commands().editorTour->trigger();
    EXPECT_EQ(shell.notice(), "Open a recording in the Studio to take the editor tour.");
}

TEST(ShellApplicationTest, AStudioWindowHasOneShowHubShortcut) {
    QTemporaryDir folder;
    const QString package = folder.filePath("Demo.vistrel");
    ASSERT_TRUE(QDir().mkpath(package));
    ShellApplication shell(true);
    shell.openEditor(package);
    StudioWindow* editor = shell.editorFor(package);
    ASSERT_NE(editor, nullptr);
    const QKeySequence showHub(Qt::CTRL | Qt::Key_L);
    int bindings = 0;
    for (const QShortcut* shortcut : editor->findChildren<QShortcut*>())
        bindings += shortcut->key() == showHub;
    QList<QAction*> actions = editor->findChildren<QAction*>();
    for (QAction* menu : editor->menuBar()->actions())
        if (menu->menu()) actions += menu->menu()->actions();
    for (const QAction* action : QSet<QAction*>(actions.begin(), actions.end()))
        bindings += action->shortcut() == showHub;
    EXPECT_EQ(bindings, 1) << "Ctrl+L is ambiguous when bound twice in one window";
}

TEST(ShellApplicationTest, TheUpdaterDrivesItsCommandAndTheSettingsSection) {
    class Idle final : public TakeActivity {
    public:
        bool isTakeRunning() const override { return false; }
    } activity;
    auto scripted = std::make_unique<ScriptedUpdateSource>();
    ScriptedUpdateSource* source = scripted.get();
    Updater updater(std::move(scripted), &activity);
    ShellApplication shell(true);
    EXPECT_FALSE(shell.commands().checkForUpdates->isEnabled());
    shell.setUpdater(updater);

    source->canCheck = true;
    updater.refresh();
    ASSERT_TRUE(shell.commands().checkForUpdates->isEnabled());
    shell.commands().checkForUpdates->trigger();
    EXPECT_EQ(source->checks, 1);
    QStringList tabs;
    for (int i = 0; i < shell.settingsWindow().tabs()->count(); ++i) tabs << shell.settingsWindow().tabs()->tabText(i);
    EXPECT_EQ(tabs, (QStringList{"General", "Appearance", "Shots", "Presets", "Brand", "Organise", "Privacy", "Assistant"}));
}

TEST(ShellApplicationTest, TheShareSheetsOpenSettingsLeadsToTheStorageTab) {
    StudioFixture fixture;
    ShellApplication shell(true);
    shell.setSettingsParts({.keychain = std::make_shared<FakeKeychain>()});
    shell.openEditor(fixture.package);
    StudioWindow* editor = shell.editorFor(fixture.package);
    ASSERT_NE(editor, nullptr);
    editor->studio().setSheet(StudioSheet::share);
    auto* sheet = qobject_cast<ShareSheet*>(editor->sheets().current());
    ASSERT_NE(sheet, nullptr);
    sheet->run().setDestination(ShareRun::Destination::bucket);
    ASSERT_FALSE(sheet->openSettingsButton()->isHidden()) << "storage is not set up yet";
    sheet->openSettingsButton()->click();
    SettingsWindow& settings = shell.settingsWindow();
    EXPECT_TRUE(settings.isVisible());
    const auto* page = qobject_cast<QScrollArea*>(settings.tabs()->currentWidget());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->widget()->objectName(), QStringLiteral("settings.storage"));
    editor->studio().setSheet(std::nullopt);
}

TEST(ShellApplicationTest, TheTeamPagesManageMembersLeadsToTheAccountTab) {
    ShellApplication shell(true);
    shell.setSettingsParts({.cloud = &VistrelCloud::shared()});
    auto* manage = shell.hub().view().teamPage()->findChild<QAbstractButton*>(QStringLiteral("hub.team.manage"));
    ASSERT_NE(manage, nullptr);
    manage->click();
    SettingsWindow& settings = shell.settingsWindow();
    EXPECT_TRUE(settings.isVisible());
    const auto* page = qobject_cast<QScrollArea*>(settings.tabs()->currentWidget());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->widget()->objectName(), QStringLiteral("settings.account"));
    settings.close();
}

} // namespace
} // namespace vistrel
