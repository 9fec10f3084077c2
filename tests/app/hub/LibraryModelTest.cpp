#include "HubFixture.h"

#include "Vistrel/hub/LibraryCache.h"
#include "Vistrel/hub/LibraryListing.h"
#include "Vistrel/hub/LibraryModel.h"
#include "VistrelCore/project/ProjectPackage.h"
#include "VistrelCore/support/FileSystemError.h"
#include "tests/support/QStringPrinter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QThreadPool>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <algorithm>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vistrel {
namespace {

TEST(LibraryModelTest, AnEmptyFolderListsNothingButCountsAsLoaded) {
    HubFixture fixture;
    LibraryModel library([&] { return fixture.projects(); });
    EXPECT_FALSE(library.loaded());
    listNow(library);
    EXPECT_TRUE(library.loaded());
    EXPECT_TRUE(library.isEmpty());
    EXPECT_TRUE(library.allTags().isEmpty());
    EXPECT_FALSE(library.listError());
    EXPECT_EQ(library.totalBytes(), 0);
}

TEST(LibraryModelTest, UnreadablePackagesAreListedAsBrokenWithTheirReason) {
    HubFixture fixture;
    fixture.makeProject({.name = QStringLiteral("Fine")});
    fixture.makeBroken(QStringLiteral("Missing"), std::nullopt);
    fixture.makeBroken(QStringLiteral("Damaged"), QByteArray("{ not json"));
    // A pipe would stop the listing for good, /dev/zero would fill memory.
    const QString pipe = fixture.makeBroken(QStringLiteral("Pipe"), std::nullopt);
    ASSERT_EQ(::mkfifo(QFile::encodeName(ProjectPackage(pipe).projectFile()).constData(), 0644), 0);
    const QString endless = fixture.makeBroken(QStringLiteral("Endless"), std::nullopt);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), ProjectPackage(endless).projectFile()));
    LibraryModel library([&] { return fixture.projects(); });
    listNow(library);
    EXPECT_EQ(names(library.items()), QStringList{"Fine"});
    ASSERT_EQ(library.broken().size(), 4u);
    QStringList reasons;
    for (const BrokenLibraryItem& item : library.broken())
        reasons << QDir(item.package.url).dirName() + u'=' + item.error;
    reasons.sort();
    EXPECT_EQ(reasons,
              (QStringList{"Damaged.vistrel=project.json is damaged and can't be read.",
                           "Endless.vistrel=The file “project.json” couldn’t be opened because it isn’t a regular file.",
                           "Missing.vistrel=project.json is missing from this project folder.",
                           "Pipe.vistrel=The file “project.json” couldn’t be opened because it isn’t a regular file."}));
    EXPECT_TRUE(waitUntil([&] { return library.totalBytes() > 0; }));
}

// A folder the user may not open hides its project.json exactly as a missing one would; the
// card says which it is. Permissions bind only an ordinary user, so as root the check runs in a
// child process that has become one.
TEST(LibraryModelTest, AFolderTheUserCannotOpenSaysSoRatherThanMissing) {
    HubFixture fixture;
    ASSERT_TRUE(QFile::setPermissions(fixture.temp.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                              QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                              QFileDevice::ExeOther));
    const ProjectPackage locked(fixture.makeProject({.name = QStringLiteral("Locked")}));
    const ProjectPackage missing(fixture.makeBroken(QStringLiteral("Missing"), std::nullopt));
    ASSERT_EQ(::chmod(QFile::encodeName(locked.url).constData(), 0), 0);
    const auto texts = [&] {
        const FileSystemError error = FileSystemError::reading(locked.projectFile());
        return std::pair(LibraryListing::loadErrorText(error, locked), LibraryListing::loadErrorText(error, missing));
    };
    const std::pair<QString, QString> expected{
        QStringLiteral("This project folder can't be read: you don't have permission to open it."),
        QStringLiteral("project.json is missing from this project folder.")};
    if (::geteuid() != 0) {
        EXPECT_EQ(texts(), expected);
    } else {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
            const std::pair<QString, QString> shown = texts();
            ::_exit(shown.first != expected.first ? 1 : shown.second != expected.second ? 2 : 0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the locked folder, 2: the missing file, 3: no ordinary user";
    }
    ::chmod(QFile::encodeName(locked.url).constData(), 0755);
}

TEST(LibraryModelTest, ItemsAreNewestCreatedFirstAndTagsSortedCaseSensitively) {
    HubFixture fixture;
    const QDateTime day(QDate(2026, 5, 1), QTime(9, 0), Qt::UTC);
    fixture.makeProject({.name = QStringLiteral("Older"), .createdAt = day, .tags = {"b", "A"}});
    fixture.makeProject({.name = QStringLiteral("Newest"), .createdAt = day.addDays(2), .tags = {"a", "b"}});
    fixture.makeProject({.name = QStringLiteral("Twin one"), .createdAt = day.addDays(1)});
    fixture.makeProject({.name = QStringLiteral("Twin two"), .createdAt = day.addDays(1)});
    LibraryModel library([&] { return fixture.projects(); });
    listNow(library);
    // Equal creation dates keep the folder listing's order, which two saves within one clock
    // tick leave open: the twins sit between the others in either order.
    QStringList listed = names(library.items());
    ASSERT_EQ(listed.size(), 4);
    EXPECT_EQ(listed.front(), QStringLiteral("Newest"));
    EXPECT_EQ(listed.back(), QStringLiteral("Older"));
    std::sort(listed.begin() + 1, listed.end() - 1);
    EXPECT_EQ(listed, (QStringList{"Newest", "Twin one", "Twin two", "Older"}));
    EXPECT_EQ(library.allTags(), (QStringList{"A", "a", "b"}));
}

TEST(LibraryModelTest, SearchAndTagNarrowTheItems) {
    HubFixture fixture;
    fixture.makeProject({.name = QStringLiteral("Product Intro"), .tags = {"demo"}});
    fixture.makeProject({.name = QStringLiteral("Checkout"), .tags = {"Demo"}, .title = QStringLiteral("Paying by card")});
    fixture.makeProject({.name = QStringLiteral("Settings tour"), .tags = {"internal"}});
    LibraryModel library([&] { return fixture.projects(); });
    listNow(library);

    struct Case {
        QString search;
        std::optional<QString> tag;
        QStringList expected;
    };
    const Case cases[] = {
        {"", std::nullopt, {"Settings tour", "Checkout", "Product Intro"}},
        {"intro", std::nullopt, {"Product Intro"}},        // any letter case
        {"card", std::nullopt, {"Checkout"}},              // the video title counts
        {"intern", std::nullopt, {"Settings tour"}},       // and the tags
        {"", QStringLiteral("Demo"), {"Checkout"}},        // a tag matches exactly
        {"o", QStringLiteral("demo"), {"Product Intro"}},
        {"nothing like it", std::nullopt, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(names(library.itemsMatching(c.search, c.tag)), c.expected) << c.search.toStdString();
}

TEST(LibraryModelTest, TheFilteredListIsRememberedUntilTheNextListing) {
    HubFixture fixture;
    fixture.makeProject({.name = QStringLiteral("Intro")});
    LibraryModel library([&] { return fixture.projects(); });
    listNow(library);
    EXPECT_EQ(&library.itemsMatching({}, std::nullopt), &library.items());
    const std::vector<LibraryItemRef>* first = &library.itemsMatching(QStringLiteral("in"), std::nullopt);
    const LibraryItemRef firstItem = first->front();
    EXPECT_EQ(library.itemsMatching(QStringLiteral("in"), std::nullopt).front(), firstItem);
    fixture.makeProject({.name = QStringLiteral("Index")});
    listNow(library);
    EXPECT_EQ(names(library.itemsMatching(QStringLiteral("in"), std::nullopt)), (QStringList{"Index", "Intro"}));
}

TEST(LibraryModelTest, AFolderThatCannotBeListedEmptiesTheListsAndKeepsTheSize) {
    HubFixture fixture;
    fixture.makeProject({.name = QStringLiteral("Kept")});
    QString folder = fixture.projects();
    LibraryModel library([&] { return folder; });
    listNow(library);
    ASSERT_TRUE(waitUntil([&] { return library.totalBytes() > 0; }));
    const qint64 bytes = library.totalBytes();
    // A chosen projects folder that went away (VISTREL_PROJECTS names it) is an error to show.
    folder = fixture.temp.filePath(QStringLiteral("Gone"));
    qputenv("VISTREL_PROJECTS", folder.toUtf8());
    listNow(library);
    ASSERT_TRUE(library.listError());
    EXPECT_TRUE(library.items().empty());
    EXPECT_TRUE(library.loaded());
    EXPECT_EQ(library.totalBytes(), bytes);
}

TEST(LibraryModelTest, OnlyTheLatestReloadPublishes) {
    HubFixture fixture;
    fixture.makeProject({.name = QStringLiteral("First")});
    LibraryModel library([&] { return fixture.projects(); });
    int listings = 0;
    QObject::connect(&library, &LibraryModel::listed, [&listings] { ++listings; });
    library.reload();
    library.reload();
    library.reload();
    ASSERT_TRUE(waitUntil([&] { return listings > 0; }));
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    EXPECT_EQ(listings, 1);
}

TEST(LibraryCacheTest, AnUnchangedProjectFileIsNotReadAgain) {
    HubFixture fixture;
    const ProjectPackage package(fixture.makeProject({.name = QStringLiteral("Before")}));
    EXPECT_EQ(LibraryCache::shared().project(package).name, "Before");

    // Change the name behind the cache's back but keep the file's time: the cache answers.
    QFile file(package.projectFile());
    const QDateTime time = QFileInfo(file).lastModified();
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    bytes.replace("\"Before\"", "\"Behind\"");
    file.resize(0);
    file.write(bytes);
    file.flush();
    file.setFileTime(time, QFileDevice::FileModificationTime);
    file.close();
    EXPECT_EQ(LibraryCache::shared().project(package).name, "Before");

    // A save changes the time, and the cache reads again.
    QThread::msleep(5);
    Project project = package.load();
    project.name = QStringLiteral("After");
    package.save(project);
    EXPECT_EQ(LibraryCache::shared().project(package).name, "After");
}

} // namespace
} // namespace vistrel
