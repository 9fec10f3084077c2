#include "HubFixture.h"

#include "Vistrel/exporting/ExportQueue.h"
#include "Vistrel/hub/HubModel.h"
#include "Vistrel/library/ProjectTrash.h"
#include "VistrelCore/project/ProjectPackage.h"
#include "VistrelCore/project/ProjectStore.h"
#include "VistrelCore/support/FileOperations.h"
#include "VistrelCore/support/FileSystemError.h"
#include "core/support/FullDisk.h"
#include "tests/support/QStringPrinter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <sys/stat.h>
#include <unistd.h>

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
    // Cleaned as every name is: one line, runs of blanks as one, no bidirectional overrides.
    fixture.hub.library().setNewName(QStringLiteral("  \n Demo \u202E take \t"));
    actions.commitRename();
    EXPECT_FALSE(fixture.hub.library().renaming());
    EXPECT_EQ(ProjectPackage(folder).load().name, "Demo take");
    EXPECT_TRUE(QFileInfo::exists(folder)) << "the folder keeps its name";

    fixture.relist();
    const qint64 version = fixture.state->libraryVersion();
    actions.startRename(fixture.item(QStringLiteral("Demo take")));
    fixture.hub.library().setNewName(QStringLiteral(" \n "));
    actions.commitRename();
    EXPECT_FALSE(fixture.hub.library().renaming());
    EXPECT_EQ(ProjectPackage(folder).load().name, "Demo take");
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

// A projects folder on another volume trashes into that volume's own trash; the Trash page
// reads those as well as the user's, each by the rules of the desktop's trash.
TEST(LibraryActionsTest, TheTrashOfEveryVolumeIsListedAndRestores) {
    HubFixture fixture;
    const QString volume = fixture.temp.filePath(QStringLiteral("volume"));
    const QString uid = QString::number(::getuid());
    // Trashes the package `name` into `trash`, naming its place with `path` as the info file has it.
    const auto trashInto = [&](const QString& trash, const QString& name, const QString& path) {
        QDir().mkpath(trash + QStringLiteral("/info"));
        QDir().mkpath(trash + QStringLiteral("/files/") + name);
        Project project(QStringLiteral("Recording 2026"));
        project.meta.title = name.chopped(8) + QStringLiteral(" title");
        ProjectPackage(trash + QStringLiteral("/files/") + name).save(project);
        QFile info(trash + QStringLiteral("/info/") + name + QStringLiteral(".trashinfo"));
        EXPECT_TRUE(info.open(QIODevice::WriteOnly));
        info.write("[Trash Info]\nPath=" + QUrl::toPercentEncoding(path, "/") + "\nDeletionDate=2026-03-04T10:00:00\n");
    };
    trashInto(volume + QStringLiteral("/.Trash-") + uid, QStringLiteral("Relative.vistrel"),
              QStringLiteral("Videos/Relative.vistrel"));
    trashInto(volume + QStringLiteral("/.Trash-") + uid, QStringLiteral("Absolute.vistrel"),
              volume + QStringLiteral("/Videos/Absolute.vistrel"));
    trashInto(volume + QStringLiteral("/.Trash-") + uid, QStringLiteral("Escaping.vistrel"),
              QStringLiteral("../../Escaping.vistrel"));
    // The shared ".Trash" counts only as a real folder with the sticky bit.
    trashInto(volume + QStringLiteral("/.Trash/") + uid, QStringLiteral("Shared.vistrel"),
              QStringLiteral("Videos/Shared.vistrel"));
    EXPECT_EQ(ProjectTrash::trashedPackages({volume}).size(), 2u);
    ASSERT_EQ(::chmod(QFile::encodeName(volume + QStringLiteral("/.Trash")).constData(), 01777), 0);

    const std::vector<ProjectTrash::Entry> entries = ProjectTrash::trashedPackages({volume});
    QStringList listed;
    for (const ProjectTrash::Entry& entry : entries) listed << entry.title + u'=' + entry.originalPath;
    listed.sort();
    EXPECT_EQ(listed, (QStringList{"Absolute title=" + volume + "/Videos/Absolute.vistrel",
                                   "Relative title=" + volume + "/Videos/Relative.vistrel",
                                   "Shared title=" + volume + "/Videos/Shared.vistrel"}));

    const auto relative = std::find_if(entries.begin(), entries.end(),
                                       [](const ProjectTrash::Entry& entry) { return entry.title == "Relative title"; });
    ASSERT_NE(relative, entries.end());
    EXPECT_EQ(ProjectTrash::restore(*relative), volume + QStringLiteral("/Videos/Relative.vistrel"));
    EXPECT_EQ(ProjectPackage(volume + QStringLiteral("/Videos/Relative.vistrel")).load().displayTitle(), "Relative title");
    EXPECT_EQ(ProjectTrash::trashedPackages({volume}).size(), 2u);
}

// The Trash on a full disk: the item's record cannot be written, so the package stays where it
// was instead of going to the Trash with an empty record that no Trash page could list.
TEST(LibraryActionsTest, AMoveToTheTrashOntoAFullDiskLeavesThePackageWhereItWas) {
    const testing::FullDisk disk;
    if (!disk.isMounted()) GTEST_SKIP() << "no right to mount a small file system here";
    HubFixture fixture; // puts the folders it names back as it goes
    const QString made = fixture.makeProject({.name = QStringLiteral("Report")});
    const QString folder = disk.filePath(QStringLiteral("Projects/Report.vistrel"));
    QDir().mkpath(QFileInfo(folder).absolutePath());
    FileOperations::copyItem(made, folder);
    qputenv("XDG_DATA_HOME", disk.filePath(QStringLiteral("data")).toUtf8());
    QDir().mkpath(disk.filePath(QStringLiteral("data/Trash/info")));
    QDir().mkpath(disk.filePath(QStringLiteral("data/Trash/files")));
    disk.fill();

    try {
        ProjectTrash::moveToTrash(folder);
        ADD_FAILURE() << "trashed without its record";
    } catch (const FileSystemError& error) {
        EXPECT_EQ(error.description(), QStringLiteral("Saving “Report.vistrel.trashinfo” failed: No space left on device."));
    }
    EXPECT_EQ(ProjectPackage(folder).load().name, QStringLiteral("Report"));
    EXPECT_EQ(testing::FullDisk::entries(disk.filePath(QStringLiteral("data/Trash/info"))), QStringList());
    EXPECT_EQ(testing::FullDisk::entries(disk.filePath(QStringLiteral("data/Trash/files"))), QStringList());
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
