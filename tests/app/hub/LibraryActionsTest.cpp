#include "HubFixture.h"

#include "Vistrel/exporting/ExportQueue.h"
#include "Vistrel/hub/HubModel.h"
#include "Vistrel/hub/ProjectTrash.h"
#include "VistrelCore/project/ProjectPackage.h"
#include "VistrelCore/project/ProjectStore.h"
#include "tests/support/QStringPrinter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// A Hub model over the fixture's folder, listed once.
struct ActionsFixture : HubFixture {
    HubModel hub{*state, [this] { return projects(); }};

    ActionsFixture() { relist(); }
    void relist() {
        bool listed = false;
        const auto connection = QObject::connect(&hub.library(), &LibraryModel::listed, [&listed] { listed = true; });
        hub.library().reload();
        waitUntil([&] { return listed; });
        QObject::disconnect(connection);
    }
    LibraryItemRef item(const QString& name) {
        for (const LibraryItemRef& item : hub.library().items())
            if (item->project.name == name) return item;
        return nullptr;
    }
    // Waits for the library change an action announces, then lists again.
    bool waitForChange(qint64 before) {
        const bool changed = waitUntil([&] { return state->libraryVersion() > before; });
        relist();
        return changed;
    }
};

TEST(LibraryActionsTest, RenameTrimsTheNameAndABlankNameChangesNothing) {
    ActionsFixture fixture;
    const QString folder = fixture.makeProject({.name = QStringLiteral("Draft")});
    fixture.relist();
    LibraryActions& actions = fixture.hub.actions();

    actions.startRename(fixture.item(QStringLiteral("Draft")));
    EXPECT_EQ(fixture.hub.library().newName(), "Draft");
    ASSERT_TRUE(fixture.hub.library().renaming());
    fixture.hub.library().setNewName(QStringLiteral("  \n Demo  take \t"));
    actions.commitRename();
    EXPECT_FALSE(fixture.hub.library().renaming());
    EXPECT_EQ(ProjectPackage(folder).load().name, "Demo  take");
    EXPECT_TRUE(QFileInfo::exists(folder)) << "the folder keeps its name";

    fixture.relist();
    const qint64 version = fixture.state->libraryVersion();
    actions.startRename(fixture.item(QStringLiteral("Demo  take")));
    fixture.hub.library().setNewName(QStringLiteral(" \n "));
    actions.commitRename();
    EXPECT_FALSE(fixture.hub.library().renaming());
    EXPECT_EQ(ProjectPackage(folder).load().name, "Demo  take");
    EXPECT_EQ(fixture.state->libraryVersion(), version);
}

TEST(LibraryActionsTest, ToggleTagRemovesTheExactTagOrAppendsIt) {
    ActionsFixture fixture;
    const QString folder = fixture.makeProject({.name = QStringLiteral("Tagged"), .tags = {"Intro", "intro", "Demo"}});
    fixture.relist();
    fixture.hub.actions().toggleTag(QStringLiteral("intro"), fixture.item(QStringLiteral("Tagged")));
    EXPECT_EQ(ProjectPackage(folder).load().tags, (QStringList{"Intro", "Demo"}));
    fixture.relist();
    fixture.hub.actions().toggleTag(QStringLiteral("intro"), fixture.item(QStringLiteral("Tagged")));
    EXPECT_EQ(ProjectPackage(folder).load().tags, (QStringList{"Intro", "Demo", "intro"}));
}

TEST(LibraryActionsTest, AChangeThatCannotBeWrittenSaysSoAndLeavesTheFile) {
    ActionsFixture fixture;
    const QString folder = fixture.makeProject({.name = QStringLiteral("Gone soon")});
    fixture.relist();
    const LibraryItemRef item = fixture.item(QStringLiteral("Gone soon"));
    QDir(folder).removeRecursively();
    fixture.hub.actions().rename(item, QStringLiteral("New"));
    ASSERT_TRUE(fixture.state->notice());
    EXPECT_TRUE(fixture.state->notice()->startsWith("Couldn't change “Gone soon”: ")) << fixture.state->notice()->toStdString();
}

TEST(LibraryActionsTest, DuplicatesTakeTheNextFreeNameAndKeepTheCreationDate) {
    ActionsFixture fixture;
    const QDateTime created(QDate(2026, 3, 4), QTime(10, 0), Qt::UTC);
    fixture.makeProject({.name = QStringLiteral("Demo"), .createdAt = created});
    fixture.makeBroken(QStringLiteral("Demo copy"), std::nullopt);
    fixture.relist();
    const qint64 version = fixture.state->libraryVersion();
    fixture.hub.actions().duplicate(fixture.item(QStringLiteral("Demo")));
    ASSERT_TRUE(fixture.waitForChange(version));
    const ProjectPackage copy(fixture.projects() + QStringLiteral("/Demo copy 2.vistrel"));
    const Project project = copy.load();
    EXPECT_EQ(project.name, "Demo copy");
    EXPECT_EQ(project.createdAt, created);
    EXPECT_NE(project.id, ProjectPackage(fixture.projects() + QStringLiteral("/Demo.vistrel")).load().id);
    EXPECT_FALSE(copy.hasBackup());
}

TEST(LibraryActionsTest, TrashedPackagesGoToTheDesktopTrashAndComeBack) {
    ActionsFixture fixture;
    const QString folder = fixture.makeProject({.name = QStringLiteral("Old take")});
    const QString broken = fixture.makeBroken(QStringLiteral("Broken"), std::nullopt);
    fixture.relist();
    qint64 version = fixture.state->libraryVersion();
    fixture.hub.actions().moveToTrash(folder);
    ASSERT_TRUE(fixture.waitForChange(version));
    version = fixture.state->libraryVersion();
    fixture.hub.actions().moveToTrash(broken);
    ASSERT_TRUE(fixture.waitForChange(version));
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_TRUE(fixture.hub.library().isEmpty());

    // The file manager's way: files/<name> and info/<name>.trashinfo with the original path.
    const QString info = fixture.trash() + QStringLiteral("/info/Old take.vistrel.trashinfo");
    QFile infoFile(info);
    ASSERT_TRUE(infoFile.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(infoFile.readAll());
    EXPECT_TRUE(text.startsWith("[Trash Info]\nPath=")) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("/Old%20take.vistrel\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("DeletionDate=")));
    EXPECT_TRUE(QFileInfo(fixture.trash() + QStringLiteral("/files/Old take.vistrel/project.json")).isFile());

    const std::vector<ProjectTrash::Entry> entries = ProjectTrash::trashedPackages();
    ASSERT_EQ(entries.size(), 2u);
    const auto old = std::find_if(entries.begin(), entries.end(),
                                  [](const ProjectTrash::Entry& entry) { return entry.originalPath.endsWith("Old take.vistrel"); });
    ASSERT_NE(old, entries.end());
    version = fixture.state->libraryVersion();
    fixture.hub.actions().restore(*old);
    ASSERT_TRUE(fixture.waitForChange(version));
    EXPECT_EQ(ProjectPackage(folder).load().name, "Old take");
    EXPECT_FALSE(QFileInfo::exists(info));
    ASSERT_EQ(fixture.hub.library().items().size(), 1u);
}

TEST(LibraryActionsTest, ARestoredPackageWhosePlaceIsTakenGetsAFreeName) {
    HubFixture fixture;
    const QString folder = fixture.makeProject({.name = QStringLiteral("Twice")});
    const ProjectTrash::Entry entry = ProjectTrash::moveToTrash(folder);
    fixture.makeProject({.name = QStringLiteral("Twice")});
    EXPECT_EQ(ProjectTrash::restore(entry), fixture.projects() + QStringLiteral("/Twice 2.vistrel"));
}

TEST(LibraryActionsTest, AFailedMoveToTheTrashSaysSoAndStillLists) {
    ActionsFixture fixture;
    const qint64 version = fixture.state->libraryVersion();
    fixture.hub.actions().moveToTrash(fixture.projects() + QStringLiteral("/Not there.vistrel"));
    ASSERT_TRUE(fixture.waitForChange(version));
    ASSERT_TRUE(fixture.state->notice());
    EXPECT_TRUE(fixture.state->notice()->startsWith("Couldn't move it to the Trash: "));
}

TEST(LibraryActionsTest, AnArchiveIsWrittenByTheExportQueueAndImportsAsANewProject) {
    ActionsFixture fixture;
    fixture.makeProject({.name = QStringLiteral("Packed"), .tags = {"Demo"}});
    fixture.relist();
    const QString archive = fixture.temp.filePath(QStringLiteral("Packed.vistrelproj"));
    fixture.hub.actions().exportArchive(fixture.item(QStringLiteral("Packed")), archive);
    ExportQueue& queue = fixture.state->exports();
    ASSERT_EQ(queue.jobs().size(), 1u);
    EXPECT_EQ(queue.jobs().front().title, "Packed.vistrelproj");
    ASSERT_TRUE(waitUntil([&] { return queue.jobs().front().isFinished(); }));
    EXPECT_EQ(queue.jobs().front().status, ExportQueue::Job::Status::done) << queue.jobs().front().failure.toStdString();
    EXPECT_TRUE(QFileInfo(archive).size() > 0);

    fixture.hub.actions().importArchive(archive);
    ASSERT_TRUE(waitUntil([&] { return fixture.state->editorToOpen().has_value(); }));
    const Project imported = ProjectPackage(*fixture.state->editorToOpen()).load();
    EXPECT_EQ(imported.name, "Packed");
    EXPECT_EQ(imported.tags, QStringList{"Demo"});
}

} // namespace
} // namespace vistrel
