#include "HubFixture.h"

#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VSearchField.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/exporting/ExportQueue.h"
#include "Vistrel/hub/window/HubSidebar.h"
#include "Vistrel/hub/window/LibraryStateViews.h"
#include "Vistrel/hub/window/NoticeBanner.h"
#include "Vistrel/hub/window/ProjectCard.h"
#include "Vistrel/hub/window/ProjectThumbnailView.h"
#include "Vistrel/hub/window/ProjectTypeEditor.h"
#include "Vistrel/hub/window/ProjectsPage.h"
#include "Vistrel/hub/window/RenameSheet.h"
#include "Vistrel/hub/window/TrashPage.h"
#include "Vistrel/library/ProjectThumbnails.h"
#include "Vistrel/platform/linux/inotify/InotifyFolderWatcher.h"
#include "Vistrel/shell/HubWindow.h"
#include "VistrelCore/project/ProjectPackage.h"
#include "VistrelCore/shots/ShotStore.h"
#include "VistrelCore/support/FileOperations.h"
#include "core/support/FullDisk.h"
#include "tests/app/cloud/CloudTestSupport.h"
#include "tests/app/studio/StudioScreens.h"
#include "tests/support/QStringPrinter.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QBuffer>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QSemaphore>
#include <QThreadPool>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// The Hub window over the fixture's projects, with dialogs that answer as the test says.
struct HubWindowFixture : HubFixture {
    std::optional<QString> archiveAnswer;
    QString proposedArchiveName;
    QStringList revealed;
    // None: the library lists only after the application's own changes.
    std::shared_ptr<FolderChangeWatcher> folderWatcher;
    std::unique_ptr<HubWindow> window;
    VistrelCloud* cloud = nullptr; // the shared client when none

    void open() {
        HubView::Options options;
        options.folderWatcher = folderWatcher;
        options.cloud = cloud;
        options.dialogs.archiveDestination = [this](QWidget*, const QString& proposed) {
            proposedArchiveName = proposed;
            return archiveAnswer;
        };
        options.dialogs.videoToImport = [](QWidget*) { return std::optional<QString>(); };
        options.dialogs.archiveToImport = [](QWidget*) { return std::optional<QString>(); };
        options.dialogs.reveal = [this](const QString& path) { revealed << path; };
        options.dialogs.openFolder = [this](const QString& path) { revealed << path; };
        // The projects root as the environment names it, so a test can make it unreachable.
        window = std::make_unique<HubWindow>(*state, std::move(options));
        window->setAttribute(Qt::WA_DontShowOnScreen);
        window->show();
        EXPECT_TRUE(waitUntil([&] { return library().loaded(); }));
    }
    HubView& view() { return window->view(); }
    HubModel& hub() { return view().hub(); }
    LibraryModel& library() { return hub().library(); }
    ProjectsPage& page() { return *view().projectsPage(); }
    QStringList cardTitles() {
        QStringList titles;
        for (ProjectCard* card : page().cards())
            titles << card->accessibleName();
        return titles;
    }
    ProjectCard* card(const QString& title) {
        for (ProjectCard* card : page().cards())
            if (card->accessibleName() == title) return card;
        return nullptr;
    }
    // Waits until the library lists again after a change the test caused.
    bool relisted(const std::function<void()>& change) {
        bool listed = false;
        const auto connection = QObject::connect(&library(), &LibraryModel::listed, [&listed] { listed = true; });
        change();
        const bool done = waitUntil([&] { return listed; });
        QObject::disconnect(connection);
        return done;
    }
    void triggerMenuItem(ProjectCard* card, const QString& text) {
        std::unique_ptr<QMenu> menu(card->makeMenu(nullptr));
        for (QAction* action : menu->actions())
            if (action->text() == text) return action->trigger();
        ADD_FAILURE() << "no menu item " << text.toStdString();
    }
};

TEST(HubViewTest, ProjectsShowAsCardsWithPicturesLengthsAndDates) {
    HubWindowFixture fixture;
    fixture.makeProject({.name = QStringLiteral("First take"), .seconds = 75.5,
                         .thumbnail = std::pair(QColor("#2B5876"), QColor("#4E4376"))});
    fixture.makeProject({.name = QStringLiteral("Second take"), .seconds = 3600, .guideSteps = 3, .captions = true,
                         .thumbnail = std::pair(QColor("#FF5F6D"), QColor("#FFC371"))});
    fixture.open();
    fixture.hub().setPage(HubModel::Page::projects);
    EXPECT_EQ(fixture.cardTitles(), (QStringList{"Second take", "First take"}));
    EXPECT_EQ(fixture.view().sidebar()->row(HubModel::Page::projects)->count(), 2);
    EXPECT_TRUE(fixture.page().subtitle().startsWith("2 projects · ")) << fixture.page().subtitle().toStdString();

    ProjectCard* second = fixture.card(QStringLiteral("Second take"));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->thumbnail()->duration(), "60:00");
    EXPECT_EQ(fixture.card(QStringLiteral("First take"))->thumbnail()->duration(), "1:15");
    EXPECT_EQ(second->findChild<VLabel*>(QStringLiteral("hub.project.meta"))->text(), "Display 1 · now");
    EXPECT_TRUE(second->accessibleDescription().contains("Ready · guide, 3 steps, Captions"))
        << second->accessibleDescription().toStdString();
    for (ProjectCard* card : fixture.page().cards())
        EXPECT_TRUE(waitUntil([card] { return !card->thumbnail()->image().isNull(); })) << card->accessibleName().toStdString();

    // Pressing a card opens its project.
    second->click();
    ASSERT_TRUE(fixture.state->editorToOpen());
    EXPECT_EQ(QFileInfo(*fixture.state->editorToOpen()).fileName(), "Second take.vistrel");
}

// Every take adds a card: what the app holds for their pictures is what the cards draw, not the
// whole thumbnail file, and not a picture for every project ever shown.
TEST(HubViewTest, CardPicturesAreHeldAtTheSizeTheyDrawAndOnlyForTheLastProjects) {
    HubWindowFixture fixture;
    const QString package = fixture.makeProject(
        {.name = QStringLiteral("Take"), .thumbnail = std::pair(QColor("#2B5876"), QColor("#4E4376"))});
    fixture.open();
    fixture.hub().setPage(HubModel::Page::projects);
    ProjectCard* card = fixture.card(QStringLiteral("Take"));
    ASSERT_TRUE(card);
    ASSERT_TRUE(waitUntil([card] { return !card->thumbnail()->image().isNull(); }));
    const QSize held = card->thumbnail()->image().size();
    EXPECT_EQ(std::max(held.width(), held.height()), ProjectThumbnails::kShownPixelSize);
    EXPECT_EQ(QImage(package + QStringLiteral("/thumbnail.jpg")).width(), 640) << "the file keeps the whole picture";

    ProjectThumbnails& thumbnails = ProjectThumbnails::shared();
    std::vector<ProjectPackage> packages;
    for (int i = 0; i <= ProjectThumbnails::kCacheItems; ++i) {
        packages.emplace_back(fixture.makeProject({.name = QStringLiteral("Take %1").arg(i),
                                                   .thumbnail = std::pair(QColor("#FF5F6D"), QColor("#FFC371"))}));
        const Project project = packages.back().load();
        ASSERT_TRUE(thumbnails.thumbnail(project, packages.back(), ProjectThumbnails::kShownPixelSize)) << i;
    }
    EXPECT_FALSE(thumbnails.cached(packages.front().url, packages.front().load().modifiedAt)) << "the oldest";
    EXPECT_TRUE(thumbnails.cached(packages.back().url, packages.back().load().modifiedAt)) << "the newest";
}

// A new take's card is asked for on the home page, the projects page and in the tray at once:
// they share one picture made once, not one made for each. A save meanwhile waits its turn.
TEST(HubViewTest, ConcurrentRequestsForOneProjectShareOneRender) {
    HubWindowFixture fixture;
    const ProjectPackage package(fixture.makeProject(
        {.name = QStringLiteral("Take"), .thumbnail = std::pair(QColor("#2B5876"), QColor("#4E4376"))}));
    auto item = std::make_shared<LibraryItem>(LibraryItem{package, package.load()});
    auto saved = std::make_shared<LibraryItem>(*item);
    saved->project.modifiedAt = saved->project.modifiedAt.addSecs(-1);

    // The pool is kept busy until every request is in, so none is answered from the cache.
    QThreadPool& pool = *QThreadPool::globalInstance();
    QSemaphore release;
    for (int i = 0; i < pool.maxThreadCount(); ++i) pool.start([&release] { release.acquire(); });
    QObject context;
    std::vector<QImage> pictures;
    const auto keep = [&pictures](const QImage& image) { pictures.push_back(image); };
    for (int i = 0; i < 3; ++i) ProjectThumbnails::shared().request(item, &context, keep);
    ProjectThumbnails::shared().request(saved, &context, keep);
    release.release(pool.maxThreadCount());
    ASSERT_TRUE(waitUntil([&pictures] { return pictures.size() == 4; }));
    EXPECT_FALSE(pictures[0].isNull());
    EXPECT_EQ(pictures[1].cacheKey(), pictures[0].cacheKey());
    EXPECT_EQ(pictures[2].cacheKey(), pictures[0].cacheKey());
    EXPECT_FALSE(pictures[3].isNull()) << "the later save's picture";
}

TEST(HubViewTest, SearchAndTagNarrowTheGridAndHideBrokenCards) {
    HubWindowFixture fixture;
    fixture.makeProject({.name = QStringLiteral("Product intro"), .tags = {"Demo"}});
    fixture.makeProject({.name = QStringLiteral("Billing"), .tags = {"Support"}});
    fixture.makeProject({.name = QStringLiteral("Onboarding"), .tags = {"Demo", "Tutorial"}});
    fixture.makeBroken(QStringLiteral("Damaged"), QByteArray("nope"));
    fixture.open();
    fixture.hub().setPage(HubModel::Page::projects);
    EXPECT_EQ(fixture.cardTitles().size(), 3);
    EXPECT_EQ(fixture.page().brokenCards().size(), 1);

    // Typing in the search field narrows the grid once the typing pauses.
    typeSearch(fixture.view(), QStringLiteral("INTRO"));
    EXPECT_EQ(fixture.cardTitles(), QStringList{"Product intro"});
    EXPECT_TRUE(fixture.page().brokenCards().isEmpty());
    typeSearch(fixture.view(), QStringLiteral("zzz"));
    EXPECT_TRUE(fixture.cardTitles().isEmpty());
    EXPECT_FALSE(fixture.page().findChild<VLabel*>(QStringLiteral("hub.projects.noMatch"))->isHidden());
    fixture.view().searchField()->lineEdit()->clear();

    QComboBox* tags = fixture.page().tagPicker();
    EXPECT_FALSE(tags->isHidden());
    ASSERT_EQ(tags->count(), 4); // All tags, Demo, Support, Tutorial
    tags->setCurrentIndex(tags->findText(QStringLiteral("Demo")));
    emit tags->activated(tags->currentIndex());
    EXPECT_EQ(fixture.cardTitles(), (QStringList{"Onboarding", "Product intro"}));
    EXPECT_TRUE(fixture.page().brokenCards().isEmpty());
    tags->setCurrentIndex(0);
    emit tags->activated(0);
    EXPECT_EQ(fixture.cardTitles().size(), 3);
    EXPECT_EQ(fixture.page().brokenCards().size(), 1);
}

TEST(HubViewTest, AGridOfNewCardsFillsInOverSeveralTurnsInOrder) {
    HubWindowFixture fixture;
    QStringList newestFirst;
    for (int i = 0; i < 30; ++i) {
        const QString name = QStringLiteral("Take %1").arg(i, 2, 10, QLatin1Char('0'));
        fixture.makeProject({.name = name, .tags = {i % 2 ? QStringLiteral("Odd") : QStringLiteral("Even")}});
        newestFirst.prepend(name);
    }
    fixture.makeBroken(QStringLiteral("Damaged"), std::nullopt);
    fixture.open();
    fixture.hub().setPage(HubModel::Page::projects);
    ASSERT_TRUE(waitUntil([&] { return fixture.cardTitles().size() == 30; }));
    EXPECT_EQ(fixture.cardTitles(), newestFirst);
    EXPECT_EQ(fixture.page().brokenCards().size(), 1); // before the readable cards

    // Narrowing keeps the cards it can; the grid never holds a card twice or out of order.
    QStringList odd;
    for (const QString& name : newestFirst)
        if (name.back().digitValue() % 2) odd << name;
    fixture.hub().setSearch(QStringLiteral("odd"));
    EXPECT_EQ(fixture.cardTitles(), odd);
    fixture.hub().setSearch(QString());
    EXPECT_LE(fixture.cardTitles().size(), 30);
    ASSERT_TRUE(waitUntil([&] { return fixture.cardTitles().size() == 30; }));
    EXPECT_EQ(fixture.cardTitles(), newestFirst);
}

TEST(HubViewTest, UnreadablePackagesLeadALargeLibraryAndCardsSayWhereASearchMatched) {
    HubWindowFixture fixture;
    for (int i = 0; i < ProjectsPage::kCardBatch + 12; ++i)
        fixture.makeProject({.name = QStringLiteral("Take %1").arg(i)});
    fixture.makeProject({.name = QStringLiteral("Support call"), .spoken = QStringLiteral("the refund button is greyed out")});
    fixture.makeBroken(QStringLiteral("Damaged"), std::nullopt);
    fixture.open();
    fixture.hub().setPage(HubModel::Page::projects);
    // Seen at once, not after scrolling past every readable card.
    ASSERT_EQ(fixture.page().brokenCards().size(), 1);
    QLayout* grid = fixture.page().findChild<QWidget*>(QStringLiteral("hub.projects"))->layout();
    EXPECT_EQ(grid->itemAt(0)->widget(), fixture.page().brokenCards().front());

    LibrarySearch& search = fixture.library().search();
    search.organizer().setRestMilliseconds(0); // a large library: the organiser's pace is not tested here
    ASSERT_TRUE(waitUntil([&] { return search.version() > 0 && search.waiting() == 0; }));
    typeSearch(fixture.view(), QStringLiteral("find the refund"));
    ASSERT_TRUE(waitUntil([&] { return fixture.cardTitles() == QStringList{"Support call"}; }));
    const QString reason = fixture.card(QStringLiteral("Support call"))->searchReason();
    EXPECT_TRUE(reason.startsWith(QStringLiteral("Said: ")) || reason.startsWith(QStringLiteral("Summary: "))) << reason.toStdString();
    EXPECT_TRUE(reason.contains(QStringLiteral("refund"))) << reason.toStdString();
    EXPECT_TRUE(fixture.page().brokenCards().isEmpty());
}

// The rename sheet and the type editor are made at the change that first needs them, not with
// the window, and that first change still opens them.
TEST(HubViewTest, TheSheetsAreMadeAtTheirFirstUseAndOpenOnIt) {
    HubWindowFixture fixture;
    fixture.makeProject({.name = QStringLiteral("Weekly demo")});
    fixture.open();
    EXPECT_EQ(fixture.window->findChild<RenameSheet*>(), nullptr);
    EXPECT_EQ(fixture.window->findChild<ProjectTypeEditor*>(), nullptr);

    fixture.hub().setPage(HubModel::Page::projects);
    fixture.triggerMenuItem(fixture.card(QStringLiteral("Weekly demo")), QStringLiteral("Rename…"));
    auto* sheet = fixture.window->findChild<RenameSheet*>(QStringLiteral("hub.rename"));
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(waitUntil([sheet] { return sheet->isVisible(); }));
    EXPECT_EQ(sheet->field()->text(), "Weekly demo");
    EXPECT_EQ(fixture.view().renameSheet(), sheet);
    sheet->reject();

    fixture.hub().setEditingType(HubModel::newType());
    auto* editor = fixture.window->findChild<ProjectTypeEditor*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(waitUntil([editor] { return editor->isVisible(); }));
    EXPECT_EQ(fixture.view().typeEditor(), editor);
}

TEST(HubViewTest, ACardsMenuRenamesDuplicatesExportsTrashesAndTheTrashPageRestores) {
    HubWindowFixture fixture;
    const QString folder = fixture.makeProject({.name = QStringLiteral("Weekly demo")});
    fixture.open();
    fixture.hub().setPage(HubModel::Page::projects);

    // With nothing from the organiser, one divider: before the Trash.
    {
        std::unique_ptr<QMenu> menu(fixture.card(QStringLiteral("Weekly demo"))->makeMenu(nullptr));
        QStringList items;
        for (QAction* action : menu->actions()) items << (action->isSeparator() ? QStringLiteral("—") : action->text());
        EXPECT_EQ(items, (QStringList{"Open", "Rename…", "Tags", "Duplicate", "Export as archive…",
                                      "Show in File Manager", "—", "Move to Trash"}));
    }

    // Rename through the sheet.
    fixture.triggerMenuItem(fixture.card(QStringLiteral("Weekly demo")), QStringLiteral("Rename…"));
    RenameSheet* sheet = fixture.view().renameSheet();
    ASSERT_TRUE(waitUntil([sheet] { return sheet->isVisible(); }));
    EXPECT_EQ(sheet->field()->text(), "Weekly demo");
    sheet->field()->selectAll();
    sheet->field()->insert(QStringLiteral("  Monthly demo "));
    ASSERT_TRUE(fixture.relisted([&] { sheet->findChild<QAbstractButton*>(QStringLiteral("hub.rename.confirm"))->click(); }));
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_EQ(ProjectPackage(folder).load().name, "Monthly demo");
    EXPECT_EQ(fixture.cardTitles(), QStringList{"Monthly demo"});

    // Duplicate.
    ASSERT_TRUE(fixture.relisted([&] { fixture.triggerMenuItem(fixture.card(QStringLiteral("Monthly demo")), QStringLiteral("Duplicate")); }));
    EXPECT_EQ(fixture.cardTitles().size(), 2);
    EXPECT_TRUE(fixture.card(QStringLiteral("Monthly demo copy")));

    // Export an archive through the export queue.
    fixture.archiveAnswer = fixture.temp.filePath(QStringLiteral("Monthly.vistrelproj"));
    fixture.triggerMenuItem(fixture.card(QStringLiteral("Monthly demo")), QStringLiteral("Export as archive…"));
    ExportQueue& queue = fixture.state->exports();
    ASSERT_EQ(queue.jobs().size(), 1u);
    ASSERT_TRUE(waitUntil([&] { return queue.jobs().front().isFinished(); }));
    EXPECT_EQ(queue.jobs().front().status, ExportQueue::Job::Status::done) << queue.jobs().front().failure.toStdString();
    EXPECT_GT(QFileInfo(*fixture.archiveAnswer).size(), 0);

    // Show in the file manager.
    fixture.triggerMenuItem(fixture.card(QStringLiteral("Monthly demo")), QStringLiteral("Show in File Manager"));
    EXPECT_EQ(fixture.revealed, QStringList{folder});

    // Move to Trash, then put it back from the Trash page.
    ASSERT_TRUE(fixture.relisted([&] { fixture.triggerMenuItem(fixture.card(QStringLiteral("Monthly demo")), QStringLiteral("Move to Trash")); }));
    EXPECT_EQ(fixture.cardTitles(), QStringList{"Monthly demo copy"});
    EXPECT_FALSE(QFileInfo::exists(folder));
    fixture.hub().setPage(HubModel::Page::trash);
    TrashPage* trash = fixture.view().trashPage();
    ASSERT_TRUE(waitUntil([trash] { return trash->entries().size() == 1; }));
    auto* restore = trash->findChild<QAbstractButton*>(QStringLiteral("hub.trash.restore"));
    ASSERT_TRUE(restore);
    ASSERT_TRUE(fixture.relisted([&] { restore->click(); }));
    EXPECT_EQ(ProjectPackage(folder).load().name, "Monthly demo");
    EXPECT_EQ(fixture.library().items().size(), 2u);
    EXPECT_TRUE(waitUntil([trash] { return trash->entries().empty(); }));
}

// A screen reader meets each card as one button with the menu's main actions, which do what the
// menu items do.
TEST(HubViewTest, ACardsNamedActionsDoWhatItsMenuDoes) {
    HubWindowFixture fixture;
    const QString folder = fixture.makeProject({.name = QStringLiteral("Weekly demo")});
    fixture.open();
    fixture.hub().setPage(HubModel::Page::projects);
    const auto spoken = [&fixture](const QString& title) {
        return QAccessible::queryAccessibleInterface(fixture.card(title));
    };
    QAccessibleInterface* card = spoken(QStringLiteral("Weekly demo"));
    EXPECT_EQ(card->role(), QAccessible::Button);
    EXPECT_EQ(card->text(QAccessible::Name), QStringLiteral("Weekly demo"));
    EXPECT_EQ(card->text(QAccessible::Description), QStringLiteral("Opens the project. More actions in the actions menu"));
    EXPECT_EQ(card->childCount(), 0) << "one element for the whole card";
    EXPECT_EQ(card->actionInterface()->actionNames(),
              (QStringList{QAccessibleActionInterface::pressAction(), "Rename", "Duplicate", "Export as archive",
                           "Show in File Manager", "Move to Trash"}));

    ASSERT_TRUE(fixture.relisted([&] { card->actionInterface()->doAction(QStringLiteral("Duplicate")); }));
    EXPECT_TRUE(fixture.card(QStringLiteral("Weekly demo copy")));
    spoken(QStringLiteral("Weekly demo"))->actionInterface()->doAction(QStringLiteral("Show in File Manager"));
    EXPECT_EQ(fixture.revealed, QStringList{folder});
    spoken(QStringLiteral("Weekly demo"))->actionInterface()->doAction(QStringLiteral("Rename"));
    EXPECT_TRUE(waitUntil([&] { return fixture.view().renameSheet()->isVisible(); }));
    fixture.view().renameSheet()->hide();
    ASSERT_TRUE(fixture.relisted([&] {
        spoken(QStringLiteral("Weekly demo"))->actionInterface()->doAction(QStringLiteral("Move to Trash"));
    }));
    EXPECT_FALSE(QFileInfo::exists(folder));
}

// A rename that cannot be saved keeps the sheet open with the name typed and says why in it, not
// in the notice; once the disk has room the same Rename goes through, and the sheet opens anew
// without the old reason.
TEST(HubViewTest, ARenameThatCannotBeSavedKeepsTheSheetOpenWithTheNameTyped) {
    const testing::FullDisk disk;
    if (!disk.isMounted()) GTEST_SKIP() << "no right to mount a small file system here";
    HubWindowFixture fixture;
    const QString made = fixture.makeProject({.name = QStringLiteral("Weekly demo")});
    const QString folder = disk.filePath(QFileInfo(made).fileName());
    FileOperations::copyItem(made, folder);
    FileOperations::removeQuietly(made);
    qputenv("VISTREL_PROJECTS", disk.path().toUtf8());
    fixture.open();
    fixture.hub().setPage(HubModel::Page::projects);

    fixture.triggerMenuItem(fixture.card(QStringLiteral("Weekly demo")), QStringLiteral("Rename…"));
    RenameSheet* sheet = fixture.view().renameSheet();
    ASSERT_TRUE(waitUntil([sheet] { return sheet->isVisible(); }));
    sheet->field()->selectAll();
    sheet->field()->insert(QStringLiteral("Monthly demo"));
    auto* confirm = sheet->findChild<QAbstractButton*>(QStringLiteral("hub.rename.confirm"));
    disk.fill();
    confirm->click();
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->field()->text(), QStringLiteral("Monthly demo"));
    EXPECT_EQ(sheet->failureText(),
              QStringLiteral("Couldn't change “Weekly demo”: Saving “project.json” failed: No space left on device."));
    EXPECT_FALSE(fixture.state->notice());
    EXPECT_EQ(ProjectPackage(folder).load().name, QStringLiteral("Weekly demo"));

    disk.empty();
    ASSERT_TRUE(fixture.relisted([&] { confirm->click(); }));
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_EQ(ProjectPackage(folder).load().name, QStringLiteral("Monthly demo"));
    fixture.triggerMenuItem(fixture.card(QStringLiteral("Monthly demo")), QStringLiteral("Rename…"));
    ASSERT_TRUE(waitUntil([sheet] { return sheet->isVisible(); }));
    EXPECT_EQ(sheet->failureText(), QString());
    sheet->reject();
}

// A take is named after its date and titled after what it shows; the card, the rename sheet,
// the Studio and the Trash page all read and edit that title.
TEST(HubViewTest, TheCardTheRenameSheetAndTheTrashShareOneName) {
    HubWindowFixture fixture;
    const QString folder =
        fixture.makeProject({.name = QStringLiteral("Recording 2026-03-04 10.00"), .title = QStringLiteral("Billing demo")});
    fixture.open();
    fixture.hub().setPage(HubModel::Page::projects);
    EXPECT_EQ(fixture.cardTitles(), QStringList{"Billing demo"});

    fixture.triggerMenuItem(fixture.card(QStringLiteral("Billing demo")), QStringLiteral("Rename…"));
    RenameSheet* sheet = fixture.view().renameSheet();
    ASSERT_TRUE(waitUntil([sheet] { return sheet->isVisible(); }));
    EXPECT_EQ(sheet->field()->text(), "Billing demo");
    sheet->field()->selectAll();
    sheet->field()->insert(QStringLiteral("Invoice tour"));
    ASSERT_TRUE(fixture.relisted([&] { sheet->findChild<QAbstractButton*>(QStringLiteral("hub.rename.confirm"))->click(); }));
    EXPECT_EQ(fixture.cardTitles(), QStringList{"Invoice tour"});
    const Project renamed = ProjectPackage(folder).load();
    EXPECT_EQ(renamed.displayTitle(), "Invoice tour") << "what the Studio shows";
    EXPECT_EQ(renamed.name, "Invoice tour");

    ASSERT_TRUE(fixture.relisted([&] { fixture.triggerMenuItem(fixture.card(QStringLiteral("Invoice tour")), QStringLiteral("Duplicate")); }));
    EXPECT_TRUE(fixture.card(QStringLiteral("Invoice tour copy")));

    ASSERT_TRUE(fixture.relisted([&] { fixture.triggerMenuItem(fixture.card(QStringLiteral("Invoice tour")), QStringLiteral("Move to Trash")); }));
    fixture.hub().setPage(HubModel::Page::trash);
    TrashPage* trash = fixture.view().trashPage();
    ASSERT_TRUE(waitUntil([trash] { return trash->entries().size() == 1; }));
    EXPECT_EQ(trash->findChild<VLabel*>(QStringLiteral("hub.trash.title"))->text(), "Invoice tour");
    EXPECT_TRUE(trash->findChild<VLabel*>(QStringLiteral("hub.trash.detail"))
                    ->text()
                    .startsWith(QStringLiteral("Recording 2026-03-04 10.00.vistrel · from ") + fixture.projects()));
}

// Saved by a Studio, by the command line or by hand: the card follows what is on disk without
// another action in the Hub. A take recovered after a crash gets its length that way too.
TEST(HubViewTest, AChangeOnDiskShowsOnTheCardAtOnce) {
    HubWindowFixture fixture;
    fixture.folderWatcher = std::make_shared<InotifyFolderWatcher>();
    const QString folder = fixture.makeProject(
        {.name = QStringLiteral("Interrupted take"), .state = RecordingState::recording, .seconds = 0});
    fixture.open();
    fixture.hub().setPage(HubModel::Page::projects);
    ProjectCard* card = fixture.card(QStringLiteral("Interrupted take"));
    ASSERT_TRUE(card);
    EXPECT_EQ(card->thumbnail()->duration(), "0:00");

    // What recovery writes: the measured length, a picture and the recovered state.
    const ProjectPackage package(folder);
    Project project = package.load();
    project.state = RecordingState::recovered;
    project.sourceDuration = 83;
    QImage picture(320, 180, QImage::Format_RGB32);
    picture.fill(QColor("#2B5876"));
    package.save(project);
    ASSERT_TRUE(picture.save(package.fileURL(QStringLiteral("thumbnail.jpg")), "JPEG"));
    ASSERT_TRUE(waitUntil([&] {
        ProjectCard* shown = fixture.card(QStringLiteral("Interrupted take"));
        return shown && shown->thumbnail()->duration() == "1:23" && !shown->thumbnail()->image().isNull();
    }));
    EXPECT_TRUE(fixture.card(QStringLiteral("Interrupted take"))->accessibleDescription().contains("Recovered"));

    // A title given in a Studio, saved to the package.
    project = package.load();
    project.rename(QStringLiteral("Checkout walkthrough"));
    package.save(project);
    EXPECT_TRUE(waitUntil([&] { return fixture.cardTitles() == QStringList{"Checkout walkthrough"}; }))
        << fixture.cardTitles().join(", ").toStdString();

    // A package added and one removed behind the Hub's back.
    fixture.makeProject({.name = QStringLiteral("Copied in")});
    EXPECT_TRUE(waitUntil([&] { return fixture.cardTitles().size() == 2; }));
    ASSERT_TRUE(QDir(folder).removeRecursively());
    EXPECT_TRUE(waitUntil([&] { return fixture.cardTitles() == QStringList{"Copied in"}; }))
        << fixture.cardTitles().join(", ").toStdString();
}

// A shot saved by a Studio's Save frame, by the command line or by hand lands in the Shots folder:
// the Shots page lists it at once, whether the folder was made for it or was there before.
TEST(HubViewTest, AShotSavedOnDiskIsListedAtOnce) {
    HubWindowFixture fixture;
    fixture.folderWatcher = std::make_shared<InotifyFolderWatcher>();
    fixture.open();
    fixture.hub().setPage(HubModel::Page::shots);
    ASSERT_TRUE(waitUntil([&] { return fixture.hub().shots().loaded(); }));
    const auto save = [](const QString& title) {
        QImage picture(64, 40, QImage::Format_RGB32);
        picture.fill(QColor("#2B5876"));
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        Shot shot;
        shot.title = title;
        shot.created = QDateTime::currentDateTimeUtc();
        shot.capture = ShotCapture(ShotCaptureMode::fromVideo, 1, 64, 40);
        ShotStore::create(png, shot, ShotStore::folderURL());
    };
    // Far less than the minutes a listing for another reason could take.
    constexpr int kAtOnceMs = 15000;
    const auto listed = [&](std::size_t count) {
        return waitUntil([&] { return fixture.hub().shots().listings().size() == count; }, kAtOnceMs);
    };
    ASSERT_FALSE(QFileInfo::exists(ShotStore::folderURL()));
    save(QStringLiteral("Checkout at 0:12"));
    EXPECT_TRUE(listed(1)) << "the first shot, in a new Shots folder";
    save(QStringLiteral("Checkout at 0:20"));
    EXPECT_TRUE(listed(2)) << "a shot in the Shots folder that was there";
}

// The Projects page after a rename, with a recovered take and the sidebar's counts, for review
// by eye.
TEST(HubViewTest, RenamedAndRecoveredCardsScreenshot) {
    HubWindowFixture fixture;
    fixture.folderWatcher = std::make_shared<InotifyFolderWatcher>();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    fixture.makeProject({.name = QStringLiteral("Recording 2026-03-04 10.00"), .createdAt = now.addSecs(-7200),
                         .title = QStringLiteral("Billing demo"),
                         .thumbnail = std::pair(QColor("#2B5876"), QColor("#4E4376"))});
    const QString recovered = fixture.makeProject({.name = QStringLiteral("Interrupted take"), .createdAt = now.addSecs(-600),
                                                   .state = RecordingState::recording, .seconds = 0});
    fixture.makeProject({.name = QStringLiteral("Export a report"), .createdAt = now.addSecs(-86400), .guideSteps = 4,
                         .thumbnail = std::pair(QColor("#11998E"), QColor("#38EF7D"))});
    const QString scripts = QDir(fixture.projects()).filePath(QStringLiteral("Scripts"));
    QDir().mkpath(scripts);
    for (const QString& name : {QStringLiteral("intro.json"), QStringLiteral("tour.json")}) {
        QFile script(QDir(scripts).filePath(name));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(R"({"name": "Intro", "steps": [{"wait": 1}]})");
    }
    fixture.open();
    ThemeContext::fix(fixture.window.get(), StudioScreens::looks().front().second);
    fixture.window->resize(1240, 860);
    fixture.hub().setPage(HubModel::Page::projects);

    fixture.triggerMenuItem(fixture.card(QStringLiteral("Billing demo")), QStringLiteral("Rename…"));
    RenameSheet* sheet = fixture.view().renameSheet();
    ASSERT_TRUE(waitUntil([sheet] { return sheet->isVisible(); }));
    sheet->field()->selectAll();
    sheet->field()->insert(QStringLiteral("Invoice tour"));
    ASSERT_TRUE(fixture.relisted([&] { sheet->findChild<QAbstractButton*>(QStringLiteral("hub.rename.confirm"))->click(); }));

    // Recovery writes the take's length and picture into its package.
    const ProjectPackage package(recovered);
    Project project = package.load();
    project.state = RecordingState::recovered;
    project.sourceDuration = 83;
    package.save(project);
    QImage picture(640, 360, QImage::Format_RGB32);
    picture.fill(QColor("#8E2DE2"));
    ASSERT_TRUE(picture.save(package.fileURL(QStringLiteral("thumbnail.jpg")), "JPEG"));
    ASSERT_TRUE(waitUntil([&] {
        ProjectCard* card = fixture.card(QStringLiteral("Interrupted take"));
        return card && card->thumbnail()->duration() == "1:23";
    }));
    HubSidebar* sidebar = fixture.view().sidebar();
    ASSERT_TRUE(waitUntil([&] { return sidebar->row(HubModel::Page::scripts)->count() == 2; }));
    EXPECT_TRUE(sidebar->row(HubModel::Page::presets)->count().value_or(0) > 0);
    for (ProjectCard* card : fixture.page().cards())
        waitUntil([card] { return !card->thumbnail()->image().isNull(); });
    waitUntil([&] { return fixture.hub().storage().has_value(); });
    QCoreApplication::processEvents();
    EXPECT_TRUE(fixture.window->grab().toImage().save(hubScreenshotFolder() + QStringLiteral("/projects-renamed-recovered.png")));
}

// The sidebar follows the account: Team only while signed in, named after the first workspace,
// and the hosted links counted once they are listed.
TEST(HubViewTest, TheSidebarShowsTeamOnlyWhileSignedInAndCountsTheSharedLinks) {
    testing::CloudRig rig;
    rig.server.addWorkspace(QStringLiteral("ada@example.com"), QStringLiteral("Product docs"));
    for (const char* id : {"v1", "v2"})
        rig.server.addVideo(
            QStringLiteral("ada@example.com"),
            QJsonObject{{QStringLiteral("id"), QString::fromLatin1(id)},
                        {QStringLiteral("url"), QStringLiteral("https://watch.vistrel.test/v/") + id},
                        {QStringLiteral("title"), QStringLiteral("Take")},
                        {QStringLiteral("status"), QStringLiteral("ready")},
                        {QStringLiteral("visibility"), QStringLiteral("link")},
                        {QStringLiteral("hasPassword"), false},
                        {QStringLiteral("allowComments"), true},
                        {QStringLiteral("allowDownload"), false},
                        {QStringLiteral("bytes"), 1000},
                        {QStringLiteral("duration"), 42.0},
                        {QStringLiteral("views"), 0},
                        {QStringLiteral("createdAt"), QStringLiteral("2026-12-01T10:00:00Z")},
                        {QStringLiteral("ownerEmail"), QStringLiteral("ada@example.com")}});
    HubWindowFixture fixture;
    fixture.cloud = rig.cloud.get();
    fixture.open();
    HubSidebar* sidebar = fixture.view().sidebar();
    HubNavRow* team = sidebar->row(HubModel::Page::team);
    HubNavRow* shared = sidebar->row(HubModel::Page::shared);
    ASSERT_TRUE(team && shared);
    EXPECT_TRUE(team->isHidden()) << "signed out, no Team row";
    EXPECT_EQ(shared->count(), std::nullopt) << "no links are listed signed out";

    ASSERT_TRUE(rig.signIn());
    ASSERT_TRUE(waitUntil([&] { return !team->isHidden() && shared->count() == 2; }, 20000))
        << team->text().toStdString() << ", " << shared->count().value_or(-1) << " links";
    EXPECT_EQ(team->text(), QStringLiteral("Team · Product docs"));
    EXPECT_EQ(team->accessibleName(), team->text());
    EXPECT_EQ(shared->accessibleDescription(), QStringLiteral("2 items"));
    sidebar->setAccount(true, std::nullopt);
    EXPECT_EQ(team->text(), QStringLiteral("Team")) << "without a workspace";

    rig.cloud->logout();
    ASSERT_TRUE(waitUntil([&] { return team->isHidden(); }, 20000));
    EXPECT_EQ(shared->count(), std::nullopt);
}

// Titles are the user's text: hover help shows them as written and an archive's proposed name is
// a file name, never a path.
TEST(HubViewTest, ACardsTitleIsPlainTextInItsHelpAndItsArchiveName) {
    const struct {
        const char* title;
        const char* archiveName;
    } cases[] = {
        {"<b>Launch</b> & <i>plan</i>", "<b>Launch<-b> & <i>plan<-i>.vistrelproj"},
        {"Q3/Q4 review: draft", "Q3-Q4 review- draft.vistrelproj"},
        {"../../etc/passwd", "-..-etc-passwd.vistrelproj"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        HubWindowFixture fixture;
        fixture.makeProject({.name = QStringLiteral("Take"), .title = QString::fromUtf8(c.title)});
        fixture.open();
        fixture.hub().setPage(HubModel::Page::projects);
        ProjectCard* card = fixture.card(QString::fromUtf8(c.title));
        ASSERT_TRUE(card);
        QTextDocument shown;
        shown.setHtml(card->toolTip());
        EXPECT_EQ(shown.toPlainText(), QString::fromUtf8(c.title));
        fixture.triggerMenuItem(card, QStringLiteral("Export as archive…"));
        EXPECT_EQ(fixture.proposedArchiveName, QString::fromUtf8(c.archiveName));
    }
}

TEST(HubViewTest, BrokenEmptyAndUnavailableLibrariesShowTheirOwnViews) {
    HubWindowFixture fixture;
    const QString broken = fixture.makeBroken(QStringLiteral("Demo"), QByteArray("{]"));
    fixture.open();
    fixture.hub().setPage(HubModel::Page::projects);
    ASSERT_EQ(fixture.page().brokenCards().size(), 1);
    BrokenProjectCard* card = fixture.page().brokenCards().front();
    EXPECT_EQ(card->accessibleName(), "Can't open Demo");
    EXPECT_EQ(card->findChild<QAbstractButton*>(QStringLiteral("hub.project.broken.open"))->toolTip(), "Shows the problem");
    EXPECT_FALSE(fixture.page().findChild<VLabel*>(QStringLiteral("hub.projects.noMatch"))->isHidden());
    card->findChild<QAbstractButton*>(QStringLiteral("hub.project.broken.open"))->click();
    EXPECT_EQ(QFileInfo(fixture.state->editorToOpen().value_or(QString())).fileName(), "Demo.vistrel");

    ASSERT_TRUE(fixture.relisted([&] { card->findChild<QAbstractButton*>(QStringLiteral("hub.project.broken.trash"))->click(); }));
    EXPECT_FALSE(QFileInfo::exists(broken));
    ASSERT_TRUE(fixture.page().stateView());
    EXPECT_EQ(fixture.page().stateView()->objectName(), "hub.empty");

    // A chosen projects folder that went away.
    const QString gone = fixture.temp.filePath(QStringLiteral("Unplugged"));
    qputenv("VISTREL_PROJECTS", gone.toUtf8());
    ASSERT_TRUE(fixture.relisted([&] { fixture.state->libraryChanged(); }));
    ASSERT_TRUE(fixture.page().stateView());
    EXPECT_EQ(fixture.page().stateView()->objectName(), "hub.unavailable");
    EXPECT_EQ(fixture.page().stateView()->findChild<VLabel*>(QStringLiteral("library.unavailable.path"))->text(), gone);
}

TEST(HubViewTest, TheNoticeBannerShowsTheNoticeUntilDismissed) {
    HubWindowFixture fixture;
    fixture.open();
    NoticeBanner* banner = fixture.view().notice();
    EXPECT_TRUE(banner->isHidden());
    fixture.state->setNotice(QStringLiteral("Couldn't move it to the Trash: the disk is full."));
    EXPECT_FALSE(banner->isHidden());
    EXPECT_EQ(fixture.window->notice(), "Couldn't move it to the Trash: the disk is full.");
    banner->dismissButton()->click();
    EXPECT_FALSE(fixture.state->notice());
    EXPECT_TRUE(banner->isHidden());
}

// Pictures of the Hub for review by eye: many projects, an empty library, a broken package and
// an unreachable folder, in a dark and a light theme.
TEST(HubViewTest, Screenshots) {
    const auto looks = StudioScreens::looks();
    const QStringList wanted{QStringLiteral("midnight"), QStringLiteral("mono_white")};
    const QColor palette[][2] = {{"#2B5876", "#4E4376"}, {"#FF5F6D", "#FFC371"}, {"#11998E", "#38EF7D"},
                                 {"#8E2DE2", "#4A00E0"}, {"#F7971E", "#FFD200"}, {"#1D2B64", "#F8CDDA"}};
    const QStringList names{"Onboarding walkthrough", "Billing settings", "Export a report", "Invite your team",
                            "Dashboard tour", "Password reset", "Create a project", "Connect Slack",
                            "Weekly review", "Release notes 4.2", "Custom domains", "API keys"};
    for (const auto& [lookName, theme] : looks) {
        if (!wanted.contains(lookName)) continue;
        const auto shoot = [&, theme = theme, lookName = lookName](const QString& scene, HubWindowFixture& fixture,
                                                                   HubModel::Page page) {
            ThemeContext::fix(fixture.window.get(), theme);
            fixture.window->resize(1240, 860);
            fixture.hub().setPage(page);
            waitUntil([&] { return size_t(fixture.page().cards().size()) == fixture.hub().visibleItems().size(); });
            for (ProjectCard* card : fixture.page().cards())
                waitUntil([card] { return !card->thumbnail()->image().isNull(); });
            waitUntil([&] { return fixture.hub().storage().has_value(); });
            QCoreApplication::processEvents();
            const QImage picture = fixture.window->grab().toImage();
            EXPECT_TRUE(picture.save(hubScreenshotFolder() + u'/' + scene + u'-' + lookName + QStringLiteral(".png")));
        };
        {
            HubWindowFixture fixture;
            const QDateTime now = QDateTime::currentDateTimeUtc();
            for (int i = 0; i < names.size(); ++i) {
                HubFixture::NewProject wanted{.name = names[i], .createdAt = now.addSecs(-3600 * 7 * i)};
                wanted.seconds = 20 + i * 37.5;
                wanted.thumbnail = std::pair(palette[i % 6][0], palette[i % 6][1]);
                if (i % 3 == 0) wanted.tags = {QStringLiteral("Demo")};
                if (i % 4 == 1) wanted.tags << QStringLiteral("Tutorial");
                if (i % 5 == 2) wanted.guideSteps = 4;
                if (i % 2 == 0) wanted.captions = true;
                if (i == 4) wanted.state = RecordingState::recovered;
                fixture.makeProject(wanted);
            }
            fixture.makeBroken(QStringLiteral("Q3 planning"), QByteArray("{ broken"));
            fixture.open();
            shoot(QStringLiteral("projects-many"), fixture, HubModel::Page::projects);
            shoot(QStringLiteral("home"), fixture, HubModel::Page::hub);
            fixture.state->setNotice(QStringLiteral("Couldn't move it to the Trash: the disk is full."));
            shoot(QStringLiteral("projects-notice"), fixture, HubModel::Page::projects);
        }
        {
            HubWindowFixture fixture;
            fixture.open();
            shoot(QStringLiteral("projects-empty"), fixture, HubModel::Page::projects);
        }
        {
            HubWindowFixture fixture;
            fixture.makeProject({.name = QStringLiteral("Checkout flow"),
                                 .thumbnail = std::pair(QColor("#11998E"), QColor("#38EF7D"))});
            fixture.makeBroken(QStringLiteral("Damaged take"), QByteArray("{ broken"));
            fixture.makeBroken(QStringLiteral("Half copied"), std::nullopt);
            fixture.open();
            shoot(QStringLiteral("projects-broken"), fixture, HubModel::Page::projects);
        }
        {
            HubWindowFixture fixture;
            qputenv("VISTREL_PROJECTS", fixture.temp.filePath(QStringLiteral("Unplugged drive/Vistrel")).toUtf8());
            fixture.open();
            shoot(QStringLiteral("projects-unavailable"), fixture, HubModel::Page::projects);
        }
    }
}

} // namespace
} // namespace vistrel
