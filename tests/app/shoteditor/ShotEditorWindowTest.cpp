// The shot editor window offscreen: its keyboard, the top bar's rename and save state, the
// export popover's stored choices, switching shots without losing an edit, Nilo's plan as one
// undo step, and the Look tab's tilt and watermark edits.

#include "../shotlibrary/ShotLibraryFixture.h"
#include "ShotEditorFixture.h"

#include "Vistrel/design/controls/EditorBanner.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VSlider.h"
#include "Vistrel/looks/AnglePad.h"
#include "Vistrel/shoteditor/ShotCanvas.h"
#include "Vistrel/shoteditor/ShotEditorKeyMonitor.h"
#include "Vistrel/shoteditor/ShotEditorPanel.h"
#include "Vistrel/shoteditor/ShotEditorTopBar.h"
#include "Vistrel/shoteditor/ShotEditorView.h"
#include "Vistrel/shoteditor/ShotEditorWindow.h"
#include "Vistrel/shoteditor/ShotEditorWindows.h"
#include "Vistrel/shoteditor/ShotExportPopover.h"
#include "Vistrel/shoteditor/ShotFilmstrip.h"
#include "Vistrel/shoteditor/ShotLookTab.h"
#include "Vistrel/shoteditor/ShotNiloInput.h"
#include "Vistrel/shoteditor/ShotSwatches.h"
#include "Vistrel/shoteditor/ShotTiltSection.h"
#include "Vistrel/shoteditor/ShotToolRail.h"
#include "Vistrel/shoteditor/ShotWatermarkSection.h"
#include "VistrelCore/shots/ShotStore.h"
#include "VistrelCore/support/FileOperations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAccessible>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QImageReader>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using Known = ShotAnnotation::Kind::Known;
using Key = ShotEditorKeyMonitor::Key;
using TextEditing = ShotEditorKeyMonitor::TextEditing;

class ShotEditorWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<ShotEditorWindow>(fixture.package, fixture.services());
        window->show();
        ASSERT_TRUE(pumpUntil([&] { return model().preview() && !model().isRendering() && model().privacy(); }));
    }
    ShotEditorModel& model() { return window->model(); }
    ShotEditorView& view() { return window->view(); }
    void settle() { pumpUntil([&] { return !model().isRendering(); }); }
    QUuid addBox() {
        model().add(ShotAnnotation::mark(Known::box, {0.1, 0.1, 0.2, 0.2}), ShotEditorModel::Select::yes);
        return *model().selection();
    }

    ShotEditorFixture fixture;
    std::unique_ptr<ShotEditorWindow> window;
};

TEST_F(ShotEditorWindowTest, KeysActOnTheShotUnlessATextFieldHasThem) {
    ShotEditorKeyMonitor& keys = view().keys();
    // Nothing selected: Delete, the arrows, Return and Esc are left to the window.
    for (int key : {int(Qt::Key_Delete), int(Qt::Key_Left), int(Qt::Key_Return), int(Qt::Key_Escape)})
        EXPECT_FALSE(keys.handle({key, {}, {}})) << key;
    struct Case {
        Key key;
        ShotTool tool;
    };
    for (const Case& c : {Case{{Qt::Key_A, {}, "a"}, ShotTool::arrow}, Case{{Qt::Key_R, Qt::ShiftModifier, "R"}, ShotTool::box},
                          Case{{Qt::Key_C, {}, "c"}, ShotTool::crop},
                          Case{{Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier, "\x14"}, ShotTool::copyText},
                          Case{{Qt::Key_V, {}, "v"}, ShotTool::select}}) {
        EXPECT_TRUE(keys.handle(c.key));
        EXPECT_EQ(model().tool(), c.tool);
        EXPECT_EQ(view().toolRail().button(c.tool)->isChecked(), true);
    }
    // Letters, Ctrl+Z and Ctrl+C belong to a focused field; Ctrl+S still saves.
    EXPECT_FALSE(keys.handle({Qt::Key_B, {}, "b", TextEditing::yes}));
    EXPECT_FALSE(keys.handle({Qt::Key_Z, Qt::ControlModifier, {}, TextEditing::yes}));
    EXPECT_FALSE(keys.handle({Qt::Key_C, Qt::AltModifier, "c"}));
    EXPECT_TRUE(keys.handle({Qt::Key_S, Qt::ControlModifier, {}, TextEditing::yes}));

    const QUuid box = addBox();
    const NRect before = model().annotation(box)->rect;
    EXPECT_TRUE(keys.handle({Qt::Key_Right, Qt::ShiftModifier, {}}));
    EXPECT_GT(model().annotation(box)->rect.x, before.x);
    EXPECT_TRUE(keys.handle({Qt::Key_D, Qt::ControlModifier, {}}));
    EXPECT_EQ(model().shot().annotations.size(), 2u);
    EXPECT_TRUE(keys.handle({Qt::Key_Z, Qt::ControlModifier, {}}));
    EXPECT_EQ(model().shot().annotations.size(), 1u);
    // Esc first leaves crop, then drops the selection, then is the window's again.
    model().setSelection(box);
    model().setTool(ShotTool::crop);
    EXPECT_TRUE(keys.handle({Qt::Key_Escape, {}, {}}));
    EXPECT_EQ(model().tool(), ShotTool::select);
    EXPECT_FALSE(model().cropDraft());
    EXPECT_TRUE(model().selection());
    model().setTool(ShotTool::select);
    model().setSelection(box);
    EXPECT_TRUE(keys.handle({Qt::Key_Escape, {}, {}}));
    EXPECT_FALSE(model().selection());
    EXPECT_FALSE(keys.handle({Qt::Key_Escape, {}, {}}));
    model().setSelection(box);
    EXPECT_TRUE(keys.handle({Qt::Key_Delete, {}, {}}));
    EXPECT_TRUE(model().shot().annotations.empty());
}

TEST_F(ShotEditorWindowTest, TypedKeysReachTheMonitorFromAnyControlButATextField) {
    QTest::keyClick(view().topBar().button("shot.copy"), Qt::Key_H);
    EXPECT_EQ(model().tool(), ShotTool::highlight);
    ShotNiloInput& input = view().panel().niloInput();
    input.field()->setFocus();
    QTest::keyClicks(input.field(), "blur");
    EXPECT_EQ(input.field()->text(), "blur");
    EXPECT_EQ(model().tool(), ShotTool::highlight);
}

TEST_F(ShotEditorWindowTest, RenameInPlaceTrimsAndMakesOneStepOrNone) {
    ShotEditorTopBar& bar = view().topBar();
    const struct {
        QString typed;
        QString title;
        int steps;
    } cases[] = {{"  Billing page  ", "Billing page", 1}, {"   ", "Billing page", 0}, {"Billing page", "Billing page", 0},
                 {"Invoices", "Invoices", 1}};
    int steps = model().undoCount();
    for (const auto& c : cases) {
        bar.beginRename();
        ASSERT_TRUE(bar.isRenaming());
        bar.titleField()->setText(c.typed);
        QTest::keyClick(bar.titleField(), Qt::Key_Return);
        bar.commitRename(); // the focus leaving afterwards renames nothing more
        steps += c.steps;
        EXPECT_EQ(model().shot().title, c.title);
        EXPECT_EQ(model().undoCount(), steps) << c.typed.toStdString();
        EXPECT_EQ(window->windowTitle(), c.title);
    }
    bar.beginRename();
    bar.titleField()->setText("Dropped");
    QTest::keyClick(bar.titleField(), Qt::Key_Escape);
    bar.commitRename();
    EXPECT_EQ(model().shot().title, "Invoices");
    model().undo();
    EXPECT_EQ(model().shot().title, "Billing page");
}

TEST_F(ShotEditorWindowTest, ASmartNameReplacesOnlyADefaultTitle) {
    using Outside = ShotEditorModel::OutsideTitle;
    const struct {
        QString title;
        bool isDefault;
    } titles[] = {{"Shot 2024-05-01 at 10.00.00", true}, {"Shot 2024-05-01 at 10.00.00 2", true},
                  {"My Shot 2024-05-01 at 10.00.00", false}, {"Shot 2024-05-01 at 10.00.00 copy", false},
                  {"Shot 2024-5-1 at 10.00.00", false}, {"Billing", false}};
    for (const auto& t : titles) {
        EXPECT_EQ(ShotEditorModel::isDefaultTitle(t.title), t.isDefault) << t.title.toStdString();
        model().edit("Rename", ShotEditorModel::Merge::never, [&](Shot& shot) { shot.title = t.title; });
        const int steps = model().undoCount();
        model().applyOutsideTitle("Billing settings", Outside::smartName);
        EXPECT_EQ(model().shot().title, t.isDefault ? "Billing settings" : t.title);
        EXPECT_EQ(model().undoCount(), steps + (t.isDefault ? 1 : 0));
    }
    const int steps = model().undoCount();
    model().applyOutsideTitle("Invoices", Outside::rename);
    model().applyOutsideTitle("Invoices", Outside::rename); // the same title again: no step
    EXPECT_EQ(model().shot().title, "Invoices");
    EXPECT_EQ(model().undoCount(), steps + 1);
}

TEST_F(ShotEditorWindowTest, SaveStateShowsTheFirstThatApplies) {
    EXPECT_EQ(ShotEditorTopBar::saveStateText(model()), "Saved");
    model().edit("Rename", ShotEditorModel::Merge::never, [](Shot& shot) { shot.title = "Mine"; });
    EXPECT_EQ(ShotEditorTopBar::saveStateText(model()), "Saving…");
    QFile::remove(fixture.shotFile());
    QDir(fixture.package).mkdir("shot.json");
    EXPECT_FALSE(model().save(ShotEditorModel::Force::yes));
    EXPECT_EQ(ShotEditorTopBar::saveStateText(model()), "Not saved");
    ASSERT_TRUE(view().banner());
    EXPECT_EQ(view().banner()->objectName(), "shot.saveError");
}

TEST(ShotEditorBanners, ADamagedShotIsReadOnlyAndCanBeTriedAgain) {
    ShotEditorFixture fixture;
    const QByteArray good = fixture.shotBytes();
    FileOperations::writeFileAtomically(fixture.shotFile(), "{\"title\": \"Half");
    ShotEditorWindow window(fixture.package, fixture.services());
    window.show();
    ShotEditorView& view = window.view();
    ASSERT_TRUE(view.banner());
    EXPECT_EQ(view.banner()->objectName(), "shot.readOnly");
    EXPECT_EQ(view.banner()->text(), window.model().readOnlyReason().value_or(""));
    EXPECT_EQ(ShotEditorTopBar::saveStateText(window.model()), "Read-only");
    // The folder's name stands in for the title it cannot read.
    EXPECT_EQ(window.windowTitle(), QFileInfo(fixture.package).completeBaseName());
    VButton* again = view.banner()->button("Try again");
    ASSERT_TRUE(again && again->isVisibleTo(view.banner()));
    FileOperations::writeFileAtomically(fixture.shotFile(), good);
    again->click();
    ASSERT_TRUE(pumpUntil([&] { return !view.banner(); }));
    EXPECT_EQ(window.windowTitle(), "Settings page");
}

// A failed save keeps the shot and its edits on screen; nothing switches until the save holds.
TEST_F(ShotEditorWindowTest, SwitchingShotsNeverLosesAnEdit) {
    Shot other;
    other.title = "Other shot";
    other.capture.pixelWidth = 400;
    other.capture.pixelHeight = 250;
    const QString second = ShotStore::create(FileOperations::readFile(fixture.package + "/original.png"), other,
                                             QFileInfo(fixture.package).absolutePath())
                               .url;
    model().edit("Rename", ShotEditorModel::Merge::never, [](Shot& shot) { shot.title = "Mine"; });
    QFile::remove(fixture.shotFile());
    QDir(fixture.package).mkdir("shot.json"); // the save cannot write
    EXPECT_FALSE(window->switchTo(second));
    EXPECT_EQ(model().shot().title, "Mine");
    EXPECT_TRUE(model().isDirty());
    EXPECT_FALSE(model().isClosed());
    ASSERT_TRUE(view().banner());
    EXPECT_EQ(view().banner()->objectName(), "shot.saveError");

    QDir(fixture.package).rmdir("shot.json");
    EXPECT_TRUE(window->switchTo(second));
    EXPECT_EQ(model().shot().title, "Other shot");
    EXPECT_EQ(window->windowTitle(), "Other shot");
    EXPECT_EQ(ShotStore::read(ShotPackage(fixture.package)).title, "Mine");
}

TEST(ShotFilmstrip, ATileSwitchesTheWindowAndTheOpenShotIsMarked) {
    ShotLibraryFixture library;
    const ShotPackage first = library.makeShot({.title = "Checkout"});
    library.makeDamaged("Broken");
    const ShotPackage second = library.makeShot({.title = "Invoices"});
    library.listShots();
    ShotEditorFixture editor;
    ShotEditorWindow window(first.url, editor.services(), {.library = library.library.get()});
    window.show();
    ASSERT_TRUE(pumpUntil([&] { return window.model().original().has_value(); }));
    const auto tiles = [&] { return window.view().filmstrip()->tiles(); };
    ASSERT_EQ(tiles().size(), 2u); // newest first, the damaged one left out
    EXPECT_EQ(tiles()[0]->accessibleName(), "Invoices");
    EXPECT_EQ(tiles()[1]->accessibleDescription(), "Open in this window");
    QTest::mouseClick(tiles()[1], Qt::LeftButton); // the open shot: nothing happens
    QCoreApplication::processEvents();
    EXPECT_EQ(window.model().shot().title, "Checkout");
    QTest::mouseClick(tiles()[0], Qt::LeftButton);
    ASSERT_TRUE(pumpUntil([&] { return window.model().shot().title == "Invoices"; }));
    EXPECT_EQ(window.model().package().url, second.url);
    EXPECT_EQ(window.view().filmstrip()->tiles()[0]->accessibleDescription(), "Open in this window");
    // A screen reader hears which tile is the shot shown.
    QAccessibleInterface* open = QAccessible::queryAccessibleInterface(window.view().filmstrip()->tiles()[0]);
    ASSERT_TRUE(open);
    EXPECT_TRUE(open->text(QAccessible::Value).startsWith("Open, ")) << open->text(QAccessible::Value).toStdString();
    EXPECT_TRUE(open->state().selected);
}

TEST(ShotFilmstrip, ShowsTheNewest24ReadableShots) {
    std::vector<ShotListing> listings;
    for (int i = 0; i < 30; ++i) {
        ShotListing listing{ShotPackage(QStringLiteral("/shots/%1.vistrelshot").arg(i)), Shot(), {}};
        listing.shot->title = QString::number(i);
        if (i == 1 || i == 5 || i == 20) listing.shot.reset();
        listings.push_back(listing);
    }
    const std::vector<ShotListing> shown = ShotFilmstrip::entries(listings);
    ASSERT_EQ(shown.size(), 24u);
    EXPECT_EQ(shown.front().shot->title, "0");
    EXPECT_EQ(shown[1].shot->title, "2");
    EXPECT_EQ(shown.back().shot->title, "26");
    Shot shot;
    shot.title = "Billing";
    const QDateTime now(QDate(2026, 3, 4), QTime(15, 0));
    shot.created = QDateTime(QDate(2026, 3, 4), QTime(9, 5));
    EXPECT_TRUE(ShotFilmstrip::caption(shot, now).startsWith("Billing · ") &&
                ShotFilmstrip::caption(shot, now).contains("9")) << ShotFilmstrip::caption(shot, now).toStdString();
    shot.created = QDateTime(QDate(2025, 3, 3), QTime(9, 5)); // a Monday a year before
    EXPECT_EQ(ShotFilmstrip::caption(shot, now), "Billing · " + QLocale().dayName(1, QLocale::ShortFormat));
    using Tile = ShotFilmstrip::Tile;
    using Source = ShotFilmstrip::Source;
    const QDateTime yesterday = now.addDays(-1);
    EXPECT_EQ(ShotFilmstrip::tileValue(yesterday, now, Tile::open, Source::screen), "Open, yesterday");
    EXPECT_EQ(ShotFilmstrip::tileValue(yesterday, now, Tile::other, Source::screen), "yesterday");
    EXPECT_EQ(ShotFilmstrip::tileValue(yesterday, now, Tile::open, Source::video), "Open, yesterday, from a video");
    EXPECT_EQ(ShotFilmstrip::tileValue(yesterday, now, Tile::other, Source::video), "yesterday, from a video");
}

TEST_F(ShotEditorWindowTest, ExportPopoverKeepsSafeChoicesAndExports) {
    ShotExportPopover& popover = *view().topBar().exportPopover();
    EXPECT_EQ(popover.format(), ShotImaging::ExportFormat::png);
    EXPECT_EQ(popover.scale(), 2);
    EXPECT_EQ(popover.sizeLine(), "800 × 500 px");
    // The chips are named as the scale reads.
    EXPECT_TRUE(popover.findChild<QWidget*>(QStringLiteral("shot.export.scale.1×")));
    EXPECT_TRUE(popover.findChild<QWidget*>(QStringLiteral("shot.export.scale.2×")));
    for (const char* stored : {"0", "-1", "nan", "1e6", "many"}) {
        fixture.settings->setText(ShotExportPopover::scaleKey, stored);
        EXPECT_EQ(popover.scale(), 2) << stored;
    }
    fixture.settings->setText(ShotExportPopover::formatKey, "tiff");
    EXPECT_EQ(popover.format(), ShotImaging::ExportFormat::png);
    popover.setScale(1);
    EXPECT_EQ(popover.sizeLine(), "400 × 250 px");
    for (ShotImaging::ExportFormat format : {ShotImaging::ExportFormat::png, ShotImaging::ExportFormat::pdf}) {
        view().topBar().showExport();
        ASSERT_TRUE(popover.isVisible());
        popover.setFormat(format);
        popover.save();
        EXPECT_FALSE(popover.isVisible());
        ASSERT_TRUE(pumpUntil([&] { return QDir(fixture.exportFolder).entryList(QDir::Files).size() == (format == ShotImaging::ExportFormat::png ? 1 : 2); }));
    }
    const QString png = QDir(fixture.exportFolder).filePath("Settings page.png");
    EXPECT_EQ(QImageReader(png).size(), QSize(400, 250));
    QFile pdf(QDir(fixture.exportFolder).filePath("Settings page.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page "), 1) << "one page";
}

TEST_F(ShotEditorWindowTest, NiloPlansOnACopyAndAppliesAsOneStep) {
    fixture.findings = {{PIIDetector::Kind::email, "ana@example.com", {0.2, 0.3, 0.3, 0.05}}};
    fixture.textLines = {{"ana@example.com", {0.2, 0.3, 0.3, 0.05}, {{"ana@example.com", {0.2, 0.3, 0.3, 0.05}}}},
                         {"Save", {0.7, 0.8, 0.1, 0.05}, {{"Save", {0.7, 0.8, 0.1, 0.05}}}}};
    model().scanForPrivateItems();
    ASSERT_TRUE(pumpUntil([&] { return model().privacy() && !model().privacy()->empty(); }));
    const QByteArray original = fixture.shotBytes();
    const Shot before = model().shot();
    const int steps = model().undoCount();
    model().setTab(ShotEditorModel::Tab::look);
    view().panel().niloInput().field()->setText("blur the email and number Save");
    view().panel().niloInput().send();
    EXPECT_EQ(model().tab(), ShotEditorModel::Tab::nilo);
    EXPECT_TRUE(view().panel().niloInput().field()->text().isEmpty());
    ASSERT_TRUE(pumpUntil([&] { return model().niloProposal() || model().niloReply(); }));
    ASSERT_TRUE(model().niloProposal()) << model().niloReply().value_or("").toStdString();
    // The plan is only previewed: the shot itself is as it was.
    EXPECT_EQ(model().shot(), before);
    EXPECT_EQ(model().niloProposal()->plan.steps.size(), 2u);
    model().applyNiloProposal();
    EXPECT_EQ(model().undoCount(), steps + 1);
    EXPECT_EQ(model().shot().annotations.size(), 2u);
    EXPECT_EQ(model().niloApplied().value_or(""), "Applied. One Undo reverses it.");
    model().undo();
    EXPECT_EQ(model().shot(), before);
    EXPECT_TRUE(model().save(ShotEditorModel::Force::yes));
    EXPECT_EQ(fixture.shotBytes(), original);
    // A request to undo undoes without planning.
    model().add(ShotAnnotation::mark(Known::box, {0.1, 0.1, 0.2, 0.2}), ShotEditorModel::Select::no);
    model().askNilo("undo that");
    EXPECT_EQ(model().shot(), before);
    EXPECT_FALSE(model().niloBusy());
}

TEST_F(ShotEditorWindowTest, TiltAndWatermarkAreLookEditsUndoneExactly) {
    ShotLookTab& look = view().panel().lookTab();
    const Shot before = model().shot();
    emit look.tilt().presets()->picked(AnglePosition::high);
    ASSERT_TRUE(model().shot().look && model().shot().look->tilt);
    EXPECT_EQ(model().shot().look->tilt->position, AnglePosition::high);
    EXPECT_DOUBLE_EQ(model().shot().look->tilt->depth, ShotTilt::kDefaultDepth);
    EXPECT_TRUE(look.tilt().depth()->isEnabled());
    emit look.tilt().presets()->picked(AnglePosition::flat);
    EXPECT_FALSE(model().shot().look->tilt); // a flat tilt without turn or reflection does nothing
    EXPECT_FALSE(look.tilt().depth()->isEnabled());

    ShotWatermarkSection& mark = look.watermark();
    EXPECT_TRUE(mark.findChild<QAbstractButton*>(QStringLiteral("shot.look.watermark")));
    EXPECT_FALSE(mark.controls()->isVisibleTo(&mark));
    mark.setOn(true);
    ASSERT_TRUE(model().shot().look->watermark);
    EXPECT_TRUE(mark.controls()->isVisibleTo(&mark));
    emit mark.position(ShotWatermark::Position::topLeft)->clicked();
    emit mark.opacity()->valueEdited(7); // beyond the range
    EXPECT_EQ(model().shot().look->watermark->position, ShotWatermark::Position::topLeft);
    EXPECT_DOUBLE_EQ(model().shot().look->watermark->opacity, 1.0);
    mark.setOn(false);
    mark.setOn(true); // the same mark comes back
    EXPECT_EQ(model().shot().look->watermark->position, ShotWatermark::Position::topLeft);
    while (model().canUndo()) model().undo();
    EXPECT_EQ(model().shot(), before);
}

TEST_F(ShotEditorWindowTest, LeavingTheNiloTabDropsTheTypedRequest) {
    ShotEditorPanel& panel = view().panel();
    panel.niloInput().field()->setText("blur the");
    QTest::mouseClick(panel.tabButton(int(ShotEditorModel::Tab::item)), Qt::LeftButton);
    EXPECT_EQ(model().tab(), ShotEditorModel::Tab::item);
    EXPECT_FALSE(panel.niloInput().isVisibleTo(&panel));
    QTest::mouseClick(panel.tabButton(int(ShotEditorModel::Tab::nilo)), Qt::LeftButton);
    EXPECT_TRUE(panel.niloInput().isVisibleTo(&panel));
    EXPECT_TRUE(panel.niloInput().field()->text().isEmpty());
}

TEST_F(ShotEditorWindowTest, TheSmallestWindowKeepsEveryColumnWhole) {
    window->resize(ShotEditorWindow::kMinimumSize);
    settle();
    QCoreApplication::processEvents();
    EXPECT_EQ(window->size(), ShotEditorWindow::kMinimumSize);
    EXPECT_EQ(view().toolRail().width(), ShotToolRail::kWidth);
    EXPECT_EQ(view().panel().width(), ShotEditorView::kPanelWidth);
    EXPECT_GE(view().canvas().width(), ShotEditorView::kMinCanvasWidth);
    // The swatches at the rail's foot stay inside it.
    QWidget* last = view().toolRail().swatches();
    EXPECT_LE(last->geometry().bottom(), view().toolRail().height());
}

// One window per shot: a second open, however the path is spelled, and after the shot's folder
// moved or the window switched to another shot, brings the window that shows it forward.
TEST(ShotEditorWindows, ASecondOpenOfAShotBringsItsWindowForward) {
    ShotLibraryFixture library;
    const ShotPackage first = library.makeShot({.title = "Checkout"});
    const ShotPackage second = library.makeShot({.title = "Invoices"});
    library.listShots();
    ShotEditorWindows::setContext({.library = library.library.get()});
    const auto shown = [] {
        std::vector<ShotEditorWindow*> windows;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<ShotEditorWindow*>(widget); window && window->isVisible())
                windows.push_back(window);
        return windows;
    };
    ShotEditorWindows::open(first.url);
    ASSERT_EQ(shown().size(), 1u);
    ShotEditorWindow* window = shown().front();
    ASSERT_TRUE(pumpUntil([&] { return window->model().original().has_value(); }));

    const QFileInfo folder(first.url);
    const QString link = library.shotsFolder() + QStringLiteral("/../Shots link");
    ASSERT_TRUE(QFile::link(library.shotsFolder(), link));
    for (const QString& spelling : {first.url + u'/', folder.absolutePath() + QStringLiteral("/./") + folder.fileName(),
                                    link + u'/' + folder.fileName()}) {
        ShotEditorWindows::open(spelling);
        EXPECT_EQ(shown().size(), 1u) << spelling.toStdString();
    }

    // The folder moves (renamed in the file manager): the window follows it and is found there.
    const QString moved = folder.absolutePath() + QStringLiteral("/Checkout renamed.") + ShotPackage::extension;
    ASSERT_TRUE(QDir().rename(first.url, moved));
    ShotEditorWindows::open(moved);
    EXPECT_EQ(shown().size(), 1u) << "a moved shot opened a second window";
    EXPECT_TRUE(ShotEditorWindows::isOpen(moved));

    // The window switches to another shot: that shot is found in it, the first one is not.
    ASSERT_TRUE(window->switchTo(second.url));
    ShotEditorWindows::open(second.url);
    EXPECT_EQ(shown().size(), 1u);
    EXPECT_FALSE(ShotEditorWindows::isOpen(moved));
    for (ShotEditorWindow* open : shown()) open->close();
    ASSERT_TRUE(pumpUntil([&] { return shown().empty(); }));
    ShotEditorWindows::setContext({});
}

} // namespace
} // namespace vistrel
