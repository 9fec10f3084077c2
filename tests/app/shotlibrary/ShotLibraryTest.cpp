#include "ShotLibraryFixture.h"

#include "Vistrel/library/ProjectTrash.h"
#include "Vistrel/shotlibrary/PrivateTempFolder.h"
#include "VistrelCore/shots/ShotStore.h"
#include "VistrelCore/support/FileSystemError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace vistrel {
namespace {

// Thirty shots of every sort and one damaged package: what the filters and searches keep.
TEST(ShotLibraryTest, FiltersAndSearchesThirtyShots) {
    ShotLibraryFixture fixture;
    fixture.makeDamaged(QStringLiteral("Broken"));
    std::vector<ShotPackage> made;
    for (int i = 0; i < 30; ++i) {
        ShotLibraryFixture::NewShot shot{.title = QStringLiteral("Shot %1").arg(i, 2, 10, QChar(u'0'))};
        if (i % 5 == 0) shot.markedUp = true;
        if (i % 7 == 0) shot.mode = ShotCaptureMode::scrolling;
        if (i == 4) shot.mode = ShotCaptureMode::web;
        if (i % 9 == 0) shot.fromProject = true;
        if (i == 3) shot.pinned = true;
        if (i == 11) shot.tags = {QStringLiteral("Billing")};
        if (i == 17) shot.onScreen = QStringLiteral("Invoice overdue since March");
        if (i == 23) shot.title = QStringLiteral("Invoice template");
        made.push_back(fixture.makeShot(shot));
    }
    fixture.pins.insert(ShotStore::read(made[29]).id); // a pin without the stored flag
    fixture.listShots();
    ASSERT_TRUE(fixture.waitForIndex());
    ShotLibrary& library = *fixture.library;
    ASSERT_EQ(library.listings().size(), 31u);
    EXPECT_EQ(titles(library.listings()).first(), QStringLiteral("Shot 29")); // newest first

    using Filter = ShotLibrary::Filter;
    struct Case {
        Filter filter;
        QString search;
        QStringList expected;
    };
    const std::vector<Case> cases{
        {Filter::markedUp, {}, {"Shot 25", "Shot 20", "Shot 15", "Shot 10", "Shot 05", "Shot 00"}},
        {Filter::scrolling, {}, {"Shot 28", "Shot 21", "Shot 14", "Shot 07", "Shot 00"}}, // the web shot is not one
        {Filter::fromVideos, {}, {"Shot 27", "Shot 18", "Shot 09", "Shot 00"}},
        {Filter::pinned, {}, {"Shot 29", "Shot 03"}},
        {Filter::all, QStringLiteral("billing"), {"Shot 11"}},               // a tag, ignoring case
        {Filter::all, QStringLiteral("shot 2"), {"Shot 20", "Shot 21", "Shot 22", "Shot 24", "Shot 25", "Shot 26",
                                                  "Shot 27", "Shot 28", "Shot 29"}},
        // The word on screen, found by the index, and the title.
        {Filter::all, QStringLiteral("invoice"), {"Invoice template", "Shot 17"}},
        {Filter::all, QStringLiteral("overdue"), {"Shot 17"}},
        {Filter::markedUp, QStringLiteral("overdue"), {}},
        {Filter::all, QStringLiteral("nothing like it"), {}},
    };
    for (const Case& c : cases) {
        QStringList shown = titles(library.visibleListings(c.filter, c.search));
        // Searches come in the index's order, which weighs fields and age: compared as sets.
        if (!c.search.isEmpty()) shown.sort();
        EXPECT_EQ(shown, c.expected) << ShotLibrary::name(c.filter).toStdString() << " / " << c.search.toStdString();
    }
    // Only "All" without a search shows the damaged package; a single space is a search.
    EXPECT_EQ(library.visibleListings(Filter::all, {}).size(), 31u);
    EXPECT_EQ(library.visibleListings(Filter::all, QStringLiteral(" ")).size(), 30u);
    // Ranked shots come first, then those only the title or a tag let through, in listing order.
    library.search().shotRanks(QStringLiteral("overdue"));
    EXPECT_EQ(library.search().shotRanks(QStringLiteral("overdue")).size(), 1);
}

TEST(ShotLibraryTest, RenameAndTagsFollowTheirRules) {
    ShotLibraryFixture fixture;
    const ShotPackage package = fixture.makeShot({.title = QStringLiteral("Before"), .tags = {QStringLiteral("demo")}});
    fixture.listShots();
    ShotLibrary& library = *fixture.library;
    ShotLibraryActions& actions = *fixture.actions;
    const auto listed = [&] { return *library.listing(package.url); };

    struct Case {
        QString typed;
        QString expected;
    };
    for (const Case& c : std::vector<Case>{{QStringLiteral("   "), QStringLiteral("Before")},
                                           {QStringLiteral("  New  "), QStringLiteral("New")}}) {
        actions.beginRename(listed());
        EXPECT_EQ(library.newName(), ShotStore::read(package).title);
        library.setNewName(c.typed);
        actions.commitRename();
        EXPECT_FALSE(library.renaming());
        fixture.listShots();
        EXPECT_EQ(ShotStore::read(package).title, c.expected) << c.typed.toStdString();
    }

    actions.beginTagging(listed());
    library.setNewTag(QStringLiteral("Demo, demo ,  , Beta"));
    actions.commitTags();
    fixture.listShots();
    EXPECT_EQ(ShotStore::read(package).tags, (QStringList{"demo", "Beta"}));
    actions.toggleTag(QStringLiteral("Demo"), listed()); // exact text: a new tag
    fixture.listShots();
    EXPECT_EQ(ShotStore::read(package).tags, (QStringList{"demo", "Beta", "Demo"}));
    actions.toggleTag(QStringLiteral("demo"), listed());
    fixture.listShots();
    EXPECT_EQ(ShotStore::read(package).tags, (QStringList{"Beta", "Demo"}));
    EXPECT_FALSE(fixture.state->notice());
}

TEST(ShotLibraryTest, TagSuggestionsPutTheBuiltInSpellingsFirst) {
    ShotLibraryFixture fixture;
    fixture.makeShot({.title = QStringLiteral("a"), .tags = {QStringLiteral("demo")}});
    fixture.makeShot({.title = QStringLiteral("b"), .tags = {QStringLiteral("zeta"), QStringLiteral("Alpha")}});
    fixture.listShots();
    EXPECT_EQ(fixture.library->allTags(),
              (QStringList{"Demo", "Tutorial", "Support", "Internal", "Social", "Alpha", "zeta"}));
}

TEST(ShotLibraryTest, DuplicateTrashAndPutBack) {
    ShotLibraryFixture fixture;
    const ShotPackage package = fixture.makeShot({.title = QStringLiteral("Checkout")});
    fixture.listShots();
    ShotLibrary& library = *fixture.library;
    ShotLibraryActions& actions = *fixture.actions;

    actions.duplicate(*library.listing(package.url));
    ASSERT_TRUE(waitUntil([&] { return library.listings().size() == 2; }));
    EXPECT_TRUE(titles(library.listings()).contains(QStringLiteral("Checkout copy")));

    const QUuid id = ShotStore::read(package).id;
    fixture.pins.insert(id);
    actions.moveToTrash(*library.listing(package.url));
    EXPECT_FALSE(fixture.pins.contains(id)); // the pin goes first
    ASSERT_TRUE(waitUntil([&] { return library.listings().size() == 1; }));
    EXPECT_FALSE(QFileInfo::exists(package.url));
    const std::vector<ProjectTrash::Entry> trashed = ProjectTrash::trashedPackages(QStringList());
    ASSERT_EQ(trashed.size(), 1u);
    EXPECT_EQ(trashed.front().title, QStringLiteral("Checkout"));
    EXPECT_EQ(trashed.front().originalPath, package.url);

    // Put Back, as the Hub's Trash page does; the Hub lists the shots again after it.
    ProjectTrash::restore(trashed.front());
    fixture.library->reload();
    ASSERT_TRUE(waitUntil([&] { return library.listings().size() == 2; }));
    EXPECT_TRUE(library.listing(package.url).has_value());
    EXPECT_FALSE(fixture.state->notice());
}

TEST(ShotLibraryTest, FailuresBecomeOneNotice) {
    ShotLibraryFixture fixture;
    const ShotPackage damaged = fixture.makeDamaged(QStringLiteral("Broken"));
    fixture.listShots();
    const ShotListing listing = *fixture.library->listing(damaged.url);
    fixture.actions->beginRename(listing);
    EXPECT_EQ(fixture.library->newName(), QStringLiteral("Broken"));
    fixture.library->setNewName(QStringLiteral("Fixed"));
    // Through the sheet, which stays open with the name typed and says why itself.
    const std::optional<QString> failure = fixture.actions->commitRename();
    ASSERT_TRUE(failure);
    EXPECT_TRUE(failure->startsWith(QStringLiteral("Couldn't rename “Broken”: "))) << failure->toStdString();
    EXPECT_TRUE(fixture.library->renaming());
    EXPECT_EQ(fixture.library->newName(), QStringLiteral("Fixed"));
    EXPECT_FALSE(fixture.state->notice());
    fixture.actions->rename(listing, QStringLiteral("Fixed"));
    ASSERT_TRUE(fixture.state->notice());
    EXPECT_EQ(fixture.state->notice(), failure);
    fixture.actions->duplicate(listing);
    ASSERT_TRUE(waitUntil([&] { return fixture.state->notice()->startsWith(QStringLiteral("Couldn't duplicate the shot: ")); }));
}

TEST(ShotLibraryTest, SavedCopiesTakeTheFormatOfTheirName) {
    ShotLibraryFixture fixture;
    const ShotPackage package = fixture.makeShot({.title = QStringLiteral("a/b:c"), .markedUp = true});
    fixture.listShots();
    const ShotListing listing = *fixture.library->listing(package.url);
    EXPECT_EQ(ShotLibraryActions::fileTitle(QStringLiteral("a/b:c")), QStringLiteral("a-b.c"));
    EXPECT_EQ(ShotLibraryActions::fileTitle(QString()), QStringLiteral("Shot"));
    struct Case {
        QString name;
        QByteArray format;
    };
    for (const Case& c : std::vector<Case>{{"x.PNG", "png"}, {"x.JPEG", "jpeg"}, {"x.jpg", "jpeg"}, {"x.webp", "png"}}) {
        const QString destination = fixture.temp.filePath(c.name);
        fixture.actions->saveCopy(listing, destination);
        EXPECT_EQ(QImageReader(destination).format(), c.format) << c.name.toStdString();
    }
    EXPECT_FALSE(fixture.state->notice());
    fixture.actions->saveCopy(listing, fixture.temp.filePath(QStringLiteral("missing/folder/x.png")));
    ASSERT_TRUE(fixture.state->notice());
    EXPECT_TRUE(fixture.state->notice()->startsWith(QStringLiteral("Couldn't save the shot: ")));
}

TEST(ShotLibraryTest, ZipLeavesTheOrganiserRecordBehind) {
    ShotLibraryFixture fixture;
    const ShotPackage package = fixture.makeShot({.title = QStringLiteral("Zipped")});
    QFile record(package.url + QStringLiteral("/organize.json"));
    ASSERT_TRUE(record.open(QIODevice::WriteOnly));
    record.write("{}");
    record.close();
    fixture.listShots();
    const QString zip = fixture.temp.filePath(QStringLiteral("out.zip"));
    fixture.actions->exportZip(*fixture.library->listing(package.url), zip);
    ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(zip); }));
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-Z1"), zip});
    ASSERT_TRUE(unzip.waitForFinished());
    const QString entries = QString::fromUtf8(unzip.readAllStandardOutput());
    const QString folder = QFileInfo(package.url).fileName();
    EXPECT_TRUE(entries.contains(folder + QStringLiteral("/shot.json"))) << entries.toStdString();
    EXPECT_TRUE(entries.contains(folder + QStringLiteral("/original.png")));
    EXPECT_FALSE(entries.contains(QStringLiteral("organize.json")));
    EXPECT_TRUE(QFileInfo::exists(package.url + QStringLiteral("/organize.json")));
    EXPECT_FALSE(fixture.state->notice());
}

// The temporary folder is this user's alone: a link planted where it goes is refused, files are
// made afresh and nobody else may read them.
TEST(ShotLibraryTest, DragFilesStayInThePrivateFolder) {
    ShotLibraryFixture fixture;
    const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    const QString runtime = fixture.temp.filePath(QStringLiteral("run"));
    QDir().mkpath(runtime);
    qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
    const ShotPackage package = fixture.makeShot({.title = QStringLiteral("Drag: me")});
    fixture.listShots();
    const ShotListing listing = *fixture.library->listing(package.url);

    const QString first = fixture.actions->dragFile(listing);
    EXPECT_TRUE(first.startsWith(runtime + QStringLiteral("/vistrel/")));
    EXPECT_EQ(QFileInfo(first).fileName(), QStringLiteral("Drag. me.png"));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(runtime + QStringLiteral("/vistrel")).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat(QFile::encodeName(first).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(fixture.actions->dragFile(listing), first); // the same path, written again
    EXPECT_EQ(QImageReader(first).format(), "png");

    // A file planted as a link to somewhere else is replaced, never written through.
    const QString target = fixture.temp.filePath(QStringLiteral("target"));
    QFile::remove(first);
    ASSERT_TRUE(QFile::link(target, first));
    fixture.actions->dragFile(listing);
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_FALSE(QFileInfo(first).isSymLink());

    // A folder that is a link, or open to others, is refused.
    const QString other = fixture.temp.filePath(QStringLiteral("elsewhere"));
    QDir().mkpath(other);
    QDir(runtime + QStringLiteral("/vistrel")).removeRecursively();
    ASSERT_TRUE(QFile::link(other, runtime + QStringLiteral("/vistrel")));
    EXPECT_THROW(PrivateTempFolder::root(), FileSystemError);
    QFile::remove(runtime + QStringLiteral("/vistrel"));
    QDir().mkpath(runtime + QStringLiteral("/vistrel"));
    ::chmod(QFile::encodeName(runtime + QStringLiteral("/vistrel")).constData(), 0755);
    EXPECT_THROW(PrivateTempFolder::root(), FileSystemError);
    EXPECT_THROW(PrivateTempFolder::folder(QStringLiteral("..")), FileSystemError);
    qputenv("XDG_RUNTIME_DIR", oldRuntime);
}

TEST(ShotLibraryTest, CopyTakesTheFinishedPicture) {
    ShotLibraryFixture fixture;
    const ShotPackage package = fixture.makeShot({.title = QStringLiteral("Copy me"), .markedUp = true});
    fixture.listShots();
    fixture.actions->copy(*fixture.library->listing(package.url));
    ASSERT_TRUE(waitUntil([&] { return !fixture.copied.isEmpty(); }));
    EXPECT_EQ(fixture.copied.front(), package.renderURL());
    fixture.actions->reveal(*fixture.library->listing(package.url));
    EXPECT_EQ(fixture.revealed, QStringList{package.url});
}

} // namespace
} // namespace vistrel
