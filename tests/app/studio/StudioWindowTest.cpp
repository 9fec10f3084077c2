#include "StudioFixture.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/editor/PlayerLayerView.h"
#include "Vistrel/editor/PlayerPreview.h"
#include "Vistrel/studio/banners/LoadErrorView.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/studio/stage/NiloCard.h"
#include "Vistrel/studio/state/StudioState.h"
#include "Vistrel/editor/NiloProposal.h"
#include "Vistrel/studio/topbar/AskBox.h"
#include "Vistrel/studio/topbar/EditorTitle.h"
#include "Vistrel/studio/topbar/ExportSplitButton.h"
#include "Vistrel/studio/topbar/StudioTopBar.h"
#include "Vistrel/studio/topbar/VersionTabs.h"
#include "Vistrel/studio/window/StatusOverlay.h"
#include "Vistrel/studio/window/StudioBody.h"
#include "Vistrel/studio/window/StudioStageArea.h"
#include "Vistrel/studio/window/StudioTimelineArea.h"
#include "Vistrel/studio/window/StudioToolBar.h"
#include "Vistrel/exporting/ExportQueue.h"
#include "Vistrel/studio/window/StudioWindow.h"
#include "tests/app/editor/EditorFixture.h"
#include "tests/app/services/LanguageTexts.h"
#include "tests/support/QStringPrinter.h"

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace vistrel {
namespace {

class StudioWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        StudioWindow::Options options;
        options.exports = &queue;
        window = new StudioWindow(fixture.package, std::move(options));
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        ASSERT_FALSE(window->model().document().loadError());
        ASSERT_TRUE(pumpUntil([&] { return window->preview().hasComposition(); }, 20000));
    }
    void TearDown() override {
        window->studio().setSheet(std::nullopt);
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        queue.cancelAll();
        pumpUntil([&] { return queue.running().empty(); }, 30000);
    }

    EditorModel& model() { return window->model(); }
    StudioTopBar& bar() { return *window->topBar(); }

    StudioFixture fixture;
    ExportQueue queue;
    StudioWindow* window = nullptr;
};

TEST_F(StudioWindowTest, TheTitleRenamesOnReturnAndKeepsTheNameOnEscape) {
    EditorTitle& title = *bar().title();
    const QString original = model().document().displayName();
    EXPECT_EQ(window->windowTitle(), original);
    const std::size_t steps = model().document().undoStack().size();

    title.startEditing();
    ASSERT_TRUE(pumpUntil([&] { return title.field()->hasFocus(); }));
    title.field()->setText(QStringLiteral("Renamed walkthrough"));
    QTest::keyClick(title.field(), Qt::Key_Escape);
    EXPECT_FALSE(title.isEditing());
    EXPECT_EQ(model().document().displayName(), original);
    EXPECT_EQ(model().document().undoStack().size(), steps) << model().document().lastUndoName().toStdString();

    title.startEditing();
    ASSERT_TRUE(pumpUntil([&] { return title.field()->hasFocus(); }));
    title.field()->setText(QStringLiteral("   "));
    QTest::keyClick(title.field(), Qt::Key_Return);
    EXPECT_EQ(model().document().undoStack().size(), steps) << "a blank name is ignored";

    title.startEditing();
    ASSERT_TRUE(pumpUntil([&] { return title.field()->hasFocus(); }));
    title.field()->setText(QStringLiteral("Renamed walkthrough"));
    QTest::keyClick(title.field(), Qt::Key_Return);
    window->topBar()->askBox()->field()->setFocus(); // the focus leaves after Return: still one step
    EXPECT_EQ(model().document().project().name, "Renamed walkthrough");
    EXPECT_EQ(model().document().undoStack().size(), steps + 1);
    EXPECT_EQ(model().document().lastUndoName(), "Rename");
}

TEST_F(StudioWindowTest, ARenameInProgressIsKeptWhenTheWindowCloses) {
    EditorTitle& title = *bar().title();
    title.startEditing();
    title.field()->setText(QStringLiteral("Closing name"));
    const QString package = model().document().package().url;
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window = new StudioWindow(package);
    EXPECT_EQ(window->model().document().project().name, "Closing name");
}

TEST_F(StudioWindowTest, VersionTabsSwitchAddRenameDuplicateAndDelete) {
    VersionTabs& tabs = *bar().versionTabs();
    ASSERT_EQ(tabs.tabs().size(), 1u);
    const QUuid first = model().document().project().currentVersionID();
    QMenu* single = tabs.contextMenu(model().document().project().versions().front(), false);
    EXPECT_FALSE(single->actions().last()->isEnabled()) << "the only version cannot be deleted";
    tabs.remove(first);
    EXPECT_FALSE(model().document().canUndo());

    QAction* vertical = tabs.addMenu()->findChild<QAction*>(QStringLiteral("studio.version.add.9:16"));
    ASSERT_NE(vertical, nullptr);
    vertical->trigger();
    ASSERT_TRUE(pumpUntil([&] { return tabs.tabs().size() == 2; }));
    EXPECT_TRUE(tabs.tabs().back()->isOn());
    ASSERT_TRUE(window->studio().toast());

    QTest::mouseClick(tabs.tabs().front(), Qt::LeftButton);
    EXPECT_EQ(model().document().project().currentVersionID(), first);
    EXPECT_EQ(model().document().lastUndoName(), "Switch version");
    const std::size_t steps = model().document().undoStack().size();
    QTest::mouseClick(tabs.tabs().front(), Qt::LeftButton);
    EXPECT_EQ(model().document().undoStack().size(), steps) << "pressing the current tab records nothing";

    tabs.beginRename(model().document().project().versions().front());
    ASSERT_NE(tabs.renameDialog(), nullptr);
    tabs.renameDialog()
        ->findChild<QLineEdit*>(QStringLiteral("studio.version.rename.field"))
        ->setText("Intro");
    tabs.commitRename(QStringLiteral("Intro"));
    ASSERT_TRUE(
        pumpUntil([&] { return tabs.findChild<VButton*>(QStringLiteral("studio.version.Intro")); }));
    tabs.duplicate(first);
    ASSERT_TRUE(pumpUntil(
        [&] { return tabs.findChild<VButton*>(QStringLiteral("studio.version.Intro copy")); }));
    EXPECT_EQ(model().document().lastUndoName(), "Duplicate version");
    EXPECT_EQ(model().document().project().currentVersion().displayName(), "Intro copy");
    tabs.remove(model().document().project().currentVersionID());
    EXPECT_EQ(model().document().lastUndoName(), "Delete version");
    EXPECT_EQ(model().document().project().versions().size(), 2u);

    // Undo and redo from the bar.
    VButton* undo = bar().button(QStringLiteral("studio.undo"));
    VButton* redo = bar().button(QStringLiteral("studio.redo"));
    ASSERT_TRUE(undo && redo);
    EXPECT_FALSE(redo->isEnabled());
    QTest::mouseClick(undo, Qt::LeftButton);
    EXPECT_EQ(model().document().project().versions().size(), 3u);
    ASSERT_TRUE(pumpUntil([&] { return redo->isEnabled(); }));
    QTest::mouseClick(redo, Qt::LeftButton);
    EXPECT_EQ(model().document().project().versions().size(), 2u);
}

TEST_F(StudioWindowTest, EveryWayToExportOpensItsSheetAndASheetClosesBackToNone) {
    ExportSplitButton& button = *bar().exportButton();
    QTest::mouseClick(button.mainPart(), Qt::LeftButton);
    EXPECT_EQ(window->studio().sheet(), StudioSheet::exportVideo);
    ASSERT_TRUE(pumpUntil([&] { return window->sheets().current() != nullptr; }));
    EXPECT_EQ(window->sheets().current()->objectName(), "studio.sheet.export");
    window->sheets().current()->reject();
    ASSERT_TRUE(pumpUntil([&] { return !window->studio().sheet(); }));

    const struct {
        const char* item;
        StudioSheet sheet;
    } items[] = {{"editor.exportThis", StudioSheet::exportVideo},
                 {"editor.exportAll", StudioSheet::exportAll},
                 {"editor.exportGIF", StudioSheet::exportGIF},
                 {"editor.exportCaptions", StudioSheet::exportCaptions}};
    QTest::mouseClick(button.menuPart(), Qt::LeftButton);
    ASSERT_TRUE(pumpUntil([&] { return button.menu()->isVisible(); }));
    for (const auto& item : items) {
        button.menu()->findChild<QAction*>(QString::fromLatin1(item.item))->trigger();
        EXPECT_EQ(window->studio().sheet(), item.sheet) << item.item;
        window->studio().setSheet(std::nullopt);
    }
    button.menu()->close();

    window->activateWindow();
    QTest::keyClick(window, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(window->studio().sheet(), StudioSheet::exportAll);
    window->studio().setSheet(std::nullopt);
    QTest::keyClick(window, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(window->studio().sheet(), StudioSheet::exportVideo);
}

TEST_F(StudioWindowTest, SpacePlaysAndPausesUnlessATextFieldHasTheFocus) {
    window->activateWindow();
    window->setFocus();
    QTest::keyClick(window, Qt::Key_Space);
    ASSERT_TRUE(pumpUntil([&] { return model().playback().isPlaying(); }));
    QTest::keyClick(window, Qt::Key_Space);
    ASSERT_TRUE(pumpUntil([&] { return !model().playback().isPlaying(); }));
    QLineEdit* ask = bar().askBox()->field();
    ask->setFocus();
    QTest::keyClick(ask, Qt::Key_Space);
    EXPECT_FALSE(model().playback().isPlaying());
    EXPECT_EQ(ask->text(), " ");
}

// Ctrl+Z in the ask box undoes what was typed there first, and the project once the field has
// nothing left of its own to undo; Ctrl+Shift+Z likewise.
TEST_F(StudioWindowTest, CtrlZInTheAskBoxUndoesTheProjectWhenTheFieldHasNothingToUndo) {
    window->activateWindow();
    model().document().edit(QStringLiteral("Pause zooms"), [](Project& p) { p.zoomsPaused = true; });
    ASSERT_TRUE(model().document().canUndo());
    const auto paused = [&] { return model().document().project().zoomsPaused.value_or(false); };
    QLineEdit* ask = bar().askBox()->field();
    ask->setFocus();
    ASSERT_TRUE(pumpUntil([&] { return ask->hasFocus(); }));

    QTest::keyClick(ask, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(paused());
    EXPECT_FALSE(model().document().canUndo());
    QTest::keyClick(ask, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(paused());

    // Typed text is the field's own to undo, and the project keeps its edit meanwhile.
    QTest::keyClicks(ask, QStringLiteral("cut"));
    QTest::keyClick(ask, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ask->text(), QString());
    EXPECT_TRUE(paused());
    QTest::keyClick(ask, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(ask->text(), QStringLiteral("cut"));
    EXPECT_TRUE(paused());
    QTest::keyClick(ask, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(ask, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(paused());
    EXPECT_TRUE(ask->hasFocus());
}

// The quick-add bar under the video: the six quick-add props in order, each added at the
// playhead as one step that brings the side panel to Props; off while the crop box is edited or
// an assistant proposal waits.
TEST_F(StudioWindowTest, TheQuickAddBarAddsAPropAtThePlayheadAndOpensProps) {
    QWidget* bar = window->findChild<QWidget*>(QStringLiteral("studio.quickAdd"));
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->accessibleName(), QStringLiteral("Quick add"));
    QWidget* stage = window->body()->stage();
    EXPECT_EQ(bar->geometry().top(), stage->geometry().bottom() + 1) << "right under the stage";
    QStringList ids;
    for (QAbstractButton* button : bar->findChildren<QAbstractButton*>())
        ids << button->objectName().mid(QStringLiteral("studio.quickAdd.").size());
    EXPECT_EQ(ids, (QStringList{"arrow", "box", "ring", "step", "bubble", "blur"}));
    ASSERT_TRUE(bar->grab().save(studioScreenshotFolder() + QStringLiteral("/stage-quick-add.png")));
    ASSERT_TRUE(window->grab().save(studioScreenshotFolder() + QStringLiteral("/stage-quick-add-window.png")));

    window->studio().setTab(StudioTab::nilo);
    model().playback().seek(3);
    const std::size_t annotations = model().document().project().timeline.annotations.size();
    const std::size_t steps = model().document().undoStack().size();
    auto* box = bar->findChild<QAbstractButton*>(QStringLiteral("studio.quickAdd.box"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->accessibleName(), QStringLiteral("Add Box"));
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(model().document().project().timeline.annotations.size(), annotations + 1);
    EXPECT_EQ(model().document().undoStack().size(), steps + 1);
    const double at = model().document().sourceTime(3);
    const auto covering = std::count_if(model().document().project().timeline.annotations.begin(),
                                        model().document().project().timeline.annotations.end(),
                                        [at](const Annotation& a) { return a.range.start <= at + 0.05 && a.range.end >= at; });
    EXPECT_GE(covering, 1) << "at the playhead";
    EXPECT_EQ(window->studio().tab(), StudioTab::props);

    model().session().setCropEditing(true);
    EXPECT_FALSE(bar->isEnabled());
    model().session().setCropEditing(false);
    EXPECT_TRUE(bar->isEnabled());
    NiloProposal proposal;
    proposal.project = model().document().project();
    model().session().setNiloProposal(proposal);
    EXPECT_FALSE(bar->isEnabled());
    model().session().setNiloProposal(std::nullopt);
    EXPECT_TRUE(bar->isEnabled());
}

TEST_F(StudioWindowTest, ZAddsAZoomAtThePlayheadAsOneUndoableStep) {
    window->activateWindow();
    window->setFocus();
    ASSERT_FALSE(model().document().canUndo());
    QTest::keyClick(window, Qt::Key_Z);
    ASSERT_TRUE(model().session().selection().has_value());
    EXPECT_EQ(model().session().selection()->kind, Selection::Kind::zoom);
    EXPECT_TRUE(model().document().canUndo());
}

TEST_F(StudioWindowTest, MessagesShowOnTheStageAndExpireUnlessReplaced) {
    NiloCard& card = *window->body()->stage()->toast();
    model().session().setMessage(QStringLiteral("First"));
    ASSERT_TRUE(pumpUntil([&] { return card.isVisible(); }));
    model().session().setMessage(QStringLiteral("Second"));
    EXPECT_EQ(card.text(), "Second");
    ASSERT_TRUE(pumpUntil([&] { return !model().session().message(); }, 15000));
    EXPECT_FALSE(card.isVisible());
    EXPECT_EQ(StatusOverlay::percentText(0.456), "46%");
    EXPECT_EQ(StatusOverlay::percentText(1), "100%");
}

TEST_F(StudioWindowTest, TheToolStripCompactsToFitAndOpensTools) {
    StudioToolBar& strip = *window->toolBar();
    window->resize(1600, 900);
    ASSERT_TRUE(pumpUntil([&] { return strip.width() >= 1500; }));
    EXPECT_EQ(strip.level(), strip.levelFor(strip.width()));
    for (int level = 1; level < StudioToolBar::levels; ++level)
        EXPECT_LT(strip.idealWidth(level), strip.idealWidth(level - 1));
    EXPECT_EQ(strip.levelFor(10), 3) << "too narrow for every layout still shows icons only";

    QTest::mouseClick(&strip, Qt::LeftButton, {}, strip.buttonRect(StudioTool::zoom).center().toPoint());
    EXPECT_EQ(window->studio().tool(), StudioTool::zoom);
    EXPECT_TRUE(strip.isSelected(StudioTool::zoom));
    window->studio().setTab(StudioTab::nilo);
    EXPECT_FALSE(strip.isSelected(StudioTool::zoom)) << "only the Tools tab highlights a tool";
    QTest::mouseClick(&strip, Qt::LeftButton, {}, strip.buttonRect(StudioTool::privacy).center().toPoint());
    EXPECT_EQ(window->studio().sheet(), StudioSheet::privacy);
    EXPECT_EQ(StudioToolBar::identifier(StudioTool::privacy), "editor.privacy");
    EXPECT_EQ(StudioToolBar::identifier(StudioTool::project), "studio.tool.project");
}

TEST_F(StudioWindowTest, TheDividerStoresTheTimelineHeightForEveryWindow) {
    StudioBody& body = *window->body();
    EXPECT_EQ(body.storedTimelineHeight(), 0);
    EXPECT_EQ(body.displayedTimelineHeight(), 330);
    body.setStoredTimelineHeight(200);
    EXPECT_EQ(fixture.settings->text(StudioBody::timelineHeightKey), "200");
    EXPECT_EQ(body.displayedTimelineHeight(), 200);
    ASSERT_TRUE(pumpUntil([&] { return body.timeline()->height() == 200; }));
}

TEST_F(StudioWindowTest, ScreenshotsInTwoThemesAtFullAndMinimumSize) {
    std::optional<ResolvedTheme> dark;
    std::optional<ResolvedTheme> light;
    for (const ResolvedTheme& theme : ResolvedTheme::allVariants()) {
        if (theme.highContrast) continue;
        if (theme.isDark() && !dark && theme.theme() == AppTheme::midnight) dark = theme;
        if (!theme.isDark() && !light) light = theme;
    }
    ASSERT_TRUE(dark && light);
    model().session().setMessage(QStringLiteral("Autosaved a moment ago."));
    model().playback().seek(8);
    // Wait for the player's picture: the middle of the stage stops being black.
    QWidget* player = window->body()->stage()->playerView();
    ASSERT_TRUE(pumpUntil(
        [&] {
            const QImage picture = player->grab().toImage();
            return picture.pixelColor(picture.width() / 2, picture.height() / 2) != QColor(Qt::black);
        },
        10000));
    for (const auto& [name, theme] : {std::pair("dark", *dark), std::pair("light", *light)}) {
        ThemeContext::fix(window, theme);
        for (const QSize size : {QSize(1600, 1000), StudioWindow::minimumContentSize}) {
            window->resize(size);
            ASSERT_TRUE(pumpUntil([&] { return window->size() == size; }));
            QTest::qWait(0);
            QCoreApplication::processEvents();
            const QString file = QStringLiteral("%1/studio-%2-%3x%4.png")
                                     .arg(studioScreenshotFolder(), QString::fromLatin1(name))
                                     .arg(size.width())
                                     .arg(size.height());
            ASSERT_TRUE(window->grab().save(file)) << file.toStdString();
        }
    }
    EXPECT_EQ(window->toolBar()->level(), window->toolBar()->levelFor(window->toolBar()->width()));
}

// The Studio made while the application is in Japanese.
class StudioWindowJapaneseTest : public StudioWindowTest {
protected:
    JapaneseTexts japanese;
};

// The top bar, tool tabs and panels in Japanese, dark and light at the minimum size, for review by
// eye: every glyph drawn, nothing clipped.
TEST_F(StudioWindowJapaneseTest, ScreenshotsInJapanese) {
    auto* undo = bar().findChild<VButton*>(QStringLiteral("studio.undo"));
    ASSERT_TRUE(undo);
    EXPECT_EQ(undo->text(), QStringLiteral("元に戻す"));
    std::optional<ResolvedTheme> dark;
    std::optional<ResolvedTheme> light;
    for (const ResolvedTheme& theme : ResolvedTheme::allVariants()) {
        if (theme.highContrast) continue;
        if (theme.isDark() && !dark && theme.theme() == AppTheme::midnight) dark = theme;
        if (!theme.isDark() && !light) light = theme;
    }
    ASSERT_TRUE(dark && light);
    for (const auto& [name, theme] : {std::pair("dark", *dark), std::pair("light", *light)}) {
        ThemeContext::fix(window, theme);
        for (const QSize size : {QSize(1600, 1000), StudioWindow::minimumContentSize}) {
            window->resize(size);
            ASSERT_TRUE(pumpUntil([&] { return window->size() == size; }));
            QTest::qWait(0);
            QCoreApplication::processEvents();
            const QString file = QStringLiteral("%1/studio-ja-%2-%3x%4.png")
                                     .arg(studioScreenshotFolder(), QString::fromLatin1(name))
                                     .arg(size.width())
                                     .arg(size.height());
            ASSERT_TRUE(window->grab().save(file)) << file.toStdString();
        }
    }
}

} // namespace
} // namespace vistrel

namespace vistrel {
namespace {

TEST(StudioLoadErrorTest, ADamagedProjectShowsTheLoadErrorViewUntilTheBackupIsRestored) {
    StudioFixture fixture;
    const QString file = fixture.package + QStringLiteral("/project.json");
    ASSERT_TRUE(QFile::copy(file, file + QStringLiteral(".bak")));
    {
        QFile damaged(file);
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        damaged.write("{ not json");
    }
    auto* window = new StudioWindow(fixture.package);
    window->show();
    ASSERT_TRUE(window->model().document().loadError());
    auto* errorView = window->findChild<LoadErrorView*>();
    ASSERT_NE(errorView, nullptr);
    EXPECT_TRUE(errorView->isVisible());
    EXPECT_FALSE(window->topBar()->isVisible());
    window->studio().setSheet(StudioSheet::exportVideo);
    EXPECT_FALSE(window->studio().sheet()) << "no sheet opens over the load error";

    ASSERT_TRUE(window->model().sync().hasBackup());
    errorView->restoreButton()->click();
    ASSERT_FALSE(window->model().document().loadError());
    EXPECT_TRUE(window->topBar()->isVisible());
    EXPECT_FALSE(errorView->isVisible());
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
} // namespace vistrel
