#include "Render/export/ExportDestination.h"

#include "Render/export/ExportError.h"
#include "VistrelCore/support/FileSystemError.h"
#include "VistrelCore/support/Utf8Length.h"
#include "VistrelCore/support/VistrelError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace vistrel;
using Exporter::Destination;

namespace {

class ExportDestinationTest : public ::testing::Test {
protected:
    QTemporaryDir temp;
    // Without links on the way, so keys and paths can be compared as written.
    QString root = QDir(temp.path()).canonicalPath();

    QString at(const QString& name) const { return root + u'/' + name; }

    static void write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QByteArray read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QStringList entries() const {
        return QDir(root).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                    QDir::Name);
    }
};

template <typename Call> std::optional<ExportError> exportErrorOf(Call&& call) {
    try {
        call();
    } catch (const ExportError& error) {
        return error;
    }
    return std::nullopt;
}

} // namespace

TEST(ExportDestinationNames, PartialFileNames) {
    const struct {
        const char* name;
        const char* partial;
    } cases[] = {
        {"Demo.mp4", ".Demo.vistrel-partial.mp4"},
        {"clip.final.mov", ".clip.final.vistrel-partial.mov"},
        {"Demo", ".Demo.vistrel-partial"},
        {".env", "..env.vistrel-partial"},
        {"Demo \u2013 16x9.gif", ".Demo \u2013 16x9.vistrel-partial.gif"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Destination::partialFileName(QString::fromUtf8(c.name)), QString::fromUtf8(c.partial));
}

TEST(ExportDestinationNames, LongNamesStillGiveDistinctPartialNamesTheFileSystemTakes) {
    const QString first = QString(247, u'a') + "1.mp4"; // 253 bytes
    const QString second = QString(247, u'a') + "2.mp4";
    const QString partial = Destination::partialFileName(first);
    EXPECT_LE(utf8Length(partial), 255);
    EXPECT_TRUE(partial.startsWith(".aaa"));
    EXPECT_TRUE(partial.endsWith(".vistrel-partial.mp4"));
    EXPECT_NE(partial, Destination::partialFileName(second));
    EXPECT_EQ(partial, Destination::partialFileName(first));
}

TEST_F(ExportDestinationTest, ClaimNamesTheFilesAndKey) {
    QDir(root).mkdir("Movies");
    const auto destination = Destination::claim(at("Movies/./extra/../Demo.mp4"));
    EXPECT_EQ(destination->path(), at("Movies/Demo.mp4"));
    EXPECT_TRUE(destination->partial().startsWith(at("Movies/.Demo.vistrel-partial-")));
    EXPECT_TRUE(destination->partial().endsWith(".mp4"));
    EXPECT_EQ(destination->key(), at("Movies/Demo.mp4").toLower());
    EXPECT_FALSE(destination->isReleased());
    EXPECT_EQ(QFileInfo(destination->partial()).size(), 0); // created, empty, for this export alone
}

TEST_F(ExportDestinationTest, RefusedDestinations) {
    QDir(root).mkdir("Folder");
    write(at("Target.mp4"), "old");
    QFile::link(at("Target.mp4"), at("Link.mp4"));
    write(at("File"), "not a folder");
    ASSERT_EQ(::mkfifo(QFile::encodeName(at("Pipe.mp4")).constData(), 0600), 0);

    const struct {
        QString path;
        ExportError expected;
    } cases[] = {
        {at("Folder"), ExportError::destinationIsFolder(at("Folder"))},
        {at("Folder/"), ExportError::destinationIsFolder(at("Folder"))},
        {at("Nowhere.mp4/"), ExportError::destinationIsFolder(at("Nowhere.mp4"))},
        {"/", ExportError::destinationIsFolder("/")},
        {at("Link.mp4"), ExportError::destinationNotAFile(at("Link.mp4"))},
        {at("Pipe.mp4"), ExportError::destinationNotAFile(at("Pipe.mp4"))},
        {at("Gone/Demo.mp4"), ExportError::folderMissing(at("Gone"))},
        {at("File/Demo.mp4"), ExportError::folderMissing(at("File"))},
    };
    for (const auto& c : cases)
        EXPECT_EQ(exportErrorOf([&] { Destination::claim(c.path); }), c.expected) << c.path.toStdString();
    EXPECT_EQ(read(at("Target.mp4")), "old");
    EXPECT_EQ(entries(), (QStringList{"File", "Folder", "Link.mp4", "Pipe.mp4", "Target.mp4"}));
}

TEST_F(ExportDestinationTest, OneExportPerFileAtATime) {
    auto first = Destination::claim(at("Demo.mp4"));
    const auto refused = ExportError::alreadyExporting("Demo.mp4");
    EXPECT_EQ(exportErrorOf([&] { Destination::claim(at("Demo.mp4")); }), refused);
    EXPECT_EQ(exportErrorOf([&] { Destination::claim(at("Demo.mp4")); }), refused); // refusals free nothing
    EXPECT_EQ(exportErrorOf([&] { Destination::claim(at("demo.MP4")); }),
              ExportError::alreadyExporting("demo.MP4"));

    QFile::link(root, at("Alias"));
    EXPECT_EQ(exportErrorOf([&] { Destination::claim(at("Alias/Demo.mp4")); }), refused);

    first->release();
    EXPECT_TRUE(first->isReleased());
    const auto second = Destination::claim(at("Demo.mp4"));
    first.reset(); // releasing again must not free the second export's claim
    EXPECT_EQ(exportErrorOf([&] { Destination::claim(at("Demo.mp4")); }), refused);
}

TEST_F(ExportDestinationTest, DisposingReleases) {
    { const auto claimed = Destination::claim(at("Demo.mp4")); }
    EXPECT_NO_THROW(Destination::claim(at("Demo.mp4")));
}

TEST_F(ExportDestinationTest, ClaimRemovesStalePartialFilesOnly) {
    const QStringList stale = {".Demo.vistrel-partial.mp4", ".Demo.vistrel-partial-0123456789ab.mp4",
                               ".demo.vistrel-partial-ba9876543210.MP4"};
    const QStringList unrelated = {".Demo.vistrel-partial-notatoken00.mp4", ".Demo.vistrel-partial-0123456789ab.mov",
                                   ".Other.vistrel-partial-0123456789ab.mp4", "Demo.mp4"};
    for (const QString& name : stale + unrelated)
        write(at(name), "left over");
    const auto destination = Destination::claim(at("Demo.mp4"));
    QStringList expected = unrelated + QStringList{QFileInfo(destination->partial()).fileName()};
    expected.sort();
    EXPECT_EQ(entries(), expected);
}

// A second process stands for another `vistrel export` to the same file: while it holds its
// claim this one is refused, and once it has died its partial file is stale and removed.
TEST_F(ExportDestinationTest, ClaimsHoldAcrossProcesses) {
    const struct {
        bool childReleases;
        const char* what;
    } cases[] = {{true, "released"}, {false, "died holding it"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int toParent[2];
        int toChild[2];
        ASSERT_EQ(::pipe(toParent), 0);
        ASSERT_EQ(::pipe(toChild), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            auto held = Destination::claim(at("Demo.mp4"));
            char signal = 'c';
            (void)!::write(toParent[1], &signal, 1);
            (void)!::read(toChild[0], &signal, 1);
            if (c.childReleases) held.reset();
            ::_exit(0); // a dying process drops its lock without releasing
        }
        char signal = 0;
        ASSERT_EQ(::read(toParent[0], &signal, 1), 1);
        EXPECT_EQ(exportErrorOf([&] { Destination::claim(at("Demo.mp4")); }),
                  ExportError::alreadyExporting("Demo.mp4"));
        ASSERT_EQ(::write(toChild[1], &signal, 1), 1);
        int status = 0;
        ::waitpid(child, &status, 0);
        for (int descriptor : {toParent[0], toParent[1], toChild[0], toChild[1]})
            ::close(descriptor);

        const auto claimed = Destination::claim(at("Demo.mp4"));
        EXPECT_EQ(entries(), QStringList{QFileInfo(claimed->partial()).fileName()});
    }
}

TEST_F(ExportDestinationTest, CommitReplacesAnOlderFile) {
    write(at("Demo.mp4"), "old");
    const auto destination = Destination::claim(at("Demo.mp4"));
    EXPECT_EQ(read(at("Demo.mp4")), "old");
    write(destination->partial(), "new");
    destination->commit();
    EXPECT_EQ(read(at("Demo.mp4")), "new");
    EXPECT_EQ(entries(), QStringList{"Demo.mp4"});
}

TEST_F(ExportDestinationTest, CommitWithoutPartialFileFails) {
    const auto destination = Destination::claim(at("Demo.mp4"));
    destination->removePartial();
    try {
        destination->commit();
        FAIL() << "commit without a partial file";
    } catch (const VistrelError& error) {
        EXPECT_EQ(error.description(),
                  "Export failed: The rendered file went missing before it could be saved.");
    }
    destination->removePartial();
    EXPECT_TRUE(entries().isEmpty());
}

TEST_F(ExportDestinationTest, CommitLeavesAFolderThatAppearedAlone) {
    const auto destination = Destination::claim(at("Demo.mp4"));
    write(destination->partial(), "new");
    QDir(root).mkdir("Demo.mp4");
    write(at("Demo.mp4/inside"), "kept");
    EXPECT_EQ(exportErrorOf([&] { destination->commit(); }),
              ExportError::destinationIsFolder(at("Demo.mp4")));
    EXPECT_EQ(read(at("Demo.mp4/inside")), "kept");
    EXPECT_EQ(read(destination->partial()), "new");
}

TEST_F(ExportDestinationTest, FailedMoveKeepsBothItems) {
    write(at("Demo.mp4"), "old");
    const auto destination = Destination::claim(at("Demo.mp4"));
    // A folder cannot be renamed onto a file: the move fails after every check has passed.
    destination->removePartial();
    QDir(root).mkdir(QFileInfo(destination->partial()).fileName());
    EXPECT_THROW(destination->commit(), FileSystemError);
    EXPECT_EQ(read(at("Demo.mp4")), "old");
    EXPECT_TRUE(QFileInfo(destination->partial()).isDir());
}

TEST_F(ExportDestinationTest, OfClaimsRacingForOneFileExactlyOneWins) {
    std::atomic<int> won = 0;
    std::atomic<int> refused = 0;
    std::vector<std::unique_ptr<Destination>> held(8);
    {
        std::vector<std::jthread> racers;
        for (size_t i = 0; i < held.size(); ++i)
            racers.emplace_back([&, i] {
                try {
                    held[i] = Destination::claim(at("Demo.mp4"));
                    ++won;
                } catch (const ExportError&) {
                    ++refused;
                }
            });
    }
    EXPECT_EQ(won, 1);
    EXPECT_EQ(refused, 7);
}
