#include "core/platform/ZipTestArchives.h"

#include "VistrelCore/platform/linux/libzip/LibzipArchiveTool.h"
#include "VistrelCore/support/FileOperations.h"
#include "VistrelCore/support/FileSystemError.h"
#include "VistrelCore/support/PartialFile.h"
#include "VistrelCore/support/VistrelError.h"
#include "tests/support/QStringPrinter.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <thread>

using namespace vistrel;
using ziptest::ZipEntry;

namespace {

class LibzipArchiveToolTest : public ::testing::Test {
protected:
    QString path(const QString& relative) const { return root_.path() + u'/' + relative; }

    static void writeBytes(const QString& file, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }

    static QByteArray readBytes(const QString& file) {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    // Every item below `folder` as "relative path" or "relative path/" for folders, sorted.
    static QStringList tree(const QString& folder) {
        QStringList items;
        QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString item = it.next();
            items.append(QDir(folder).relativeFilePath(item) + (it.fileInfo().isDir() ? "/" : ""));
        }
        items.sort();
        return items;
    }

    QTemporaryDir root_;
    LibzipArchiveTool tool_;
};

} // namespace

TEST_F(LibzipArchiveToolTest, PacksAFolderUnderItsOwnNameAndUnpacksItWhole) {
    QByteArray binary(70'000, '\0');
    for (int k = 0; k < binary.size(); ++k) binary[k] = static_cast<char>(k * 7);
    writeBytes(path("Demo.vistrel/project.json"), "{}");
    writeBytes(path("Demo.vistrel/screen.mov"), binary);
    writeBytes(path("Demo.vistrel/.hidden"), "h");
    writeBytes(path("Demo.vistrel/sub/deeper/note.txt"), "n");
    QDir().mkpath(path("Demo.vistrel/empty"));
    writeBytes(path("outside.txt"), "linked");
    QFile::link(path("outside.txt"), path("Demo.vistrel/link.txt"));
    QFile::link(path("Demo.vistrel/sub"), path("Demo.vistrel/loop"));

    tool_.pack(path("Demo.vistrel"), path("Demo.vistrelproj"));
    const auto names = ziptest::zipEntryNames(path("Demo.vistrelproj"));
    ASSERT_TRUE(names);
    for (const QString& name : *names) EXPECT_TRUE(name.startsWith("Demo.vistrel/")) << name.toStdString();

    QDir().mkpath(path("out"));
    tool_.unpack(path("Demo.vistrelproj"), path("out"));
    EXPECT_EQ(tree(path("out")),
              (QStringList{"Demo.vistrel/", "Demo.vistrel/.hidden", "Demo.vistrel/empty/", "Demo.vistrel/link.txt",
                           "Demo.vistrel/project.json", "Demo.vistrel/screen.mov", "Demo.vistrel/sub/",
                           "Demo.vistrel/sub/deeper/", "Demo.vistrel/sub/deeper/note.txt"}));
    EXPECT_EQ(readBytes(path("out/Demo.vistrel/screen.mov")), binary);
    EXPECT_FALSE(QFileInfo(path("out/Demo.vistrel/link.txt")).isSymLink()) << "a linked file is packed as a file";
    EXPECT_EQ(readBytes(path("out/Demo.vistrel/link.txt")), "linked");
}

TEST_F(LibzipArchiveToolTest, RefusesHostileArchivesBeforeWritingAnything) {
    const struct {
        const char* label;
        std::vector<ZipEntry> entries;
        VistrelError refusal = VistrelError::invalidArchive();
    } cases[] = {
        {"parent", {{"Demo.vistrel/project.json", "{}"}, {"../x", "escaped"}}},
        {"nested parent", {{"Demo.vistrel/project.json", "{}"}, {"Demo.vistrel/../../x", "escaped"}}},
        {"absolute", {{"Demo.vistrel/project.json", "{}"}, {"/tmp/vistrel-absolute-entry", "escaped"}}},
        // A link is named, its name cleaned as any text of the archive's.
        {"link",
         {{"Demo.vistrel/project.json", "{}"}, {"Demo.vistrel/media", "/etc", S_IFLNK | 0777}},
         VistrelError::archiveHoldsLink("Demo.vistrel/media")},
        {"link with a hostile name",
         {{"Demo.vistrel/project.json", "{}"}, {"Demo.vistrel/\u202Eaidem", "/etc", S_IFLNK | 0777}},
         VistrelError::archiveHoldsLink("Demo.vistrel/aidem")},
        {"pipe", {{"Demo.vistrel/project.json", "{}"}, {"Demo.vistrel/fifo", "", S_IFIFO | 0644}}},
        {"only a dot", {{".", "x"}}},
        {"file then below it", {{"a/b", "file"}, {"a/b/c/d", "below a file"}}},
        {"folder then a file of its name", {{"a/b/c", "deep"}, {"a/b", "file"}}},
        {"same file twice", {{"a/b", "one"}, {"a/./b", "two"}}},
    };
    EXPECT_EQ(VistrelError::invalidArchive().description(), "The file is not a Vistrel project archive.");
    EXPECT_EQ(VistrelError::archiveHoldsLink("Demo.vistrel/media").description(),
              "The file is not a Vistrel project archive: it holds a link, “Demo.vistrel/media”.");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        QTemporaryDir work;
        const QString archive = work.path() + "/hostile.zip";
        ASSERT_TRUE(ziptest::writeZip(archive, c.entries));
        const QString destination = work.path() + "/a/b";
        QDir().mkpath(destination);
        try {
            tool_.unpack(archive, destination);
            FAIL() << "unpacked";
        } catch (const VistrelError& error) {
            EXPECT_EQ(error, c.refusal);
        }
        EXPECT_TRUE(tree(destination).isEmpty());
        EXPECT_EQ(tree(work.path()), (QStringList{"a/", "a/b/", "hostile.zip"}));
        EXPECT_FALSE(QFileInfo::exists("/tmp/vistrel-absolute-entry"));
    }
}

TEST_F(LibzipArchiveToolTest, RefusesArchivesThatUnpackBeyondTheLimit) {
    ASSERT_TRUE(ziptest::writeZip(path("big.zip"), {{"a", QByteArray(600, 'a')}, {"b", QByteArray(600, 'b')}}));
    QDir().mkpath(path("out"));
    EXPECT_THROW(LibzipArchiveTool(1000).unpack(path("big.zip"), path("out")), VistrelError);
    EXPECT_TRUE(tree(path("out")).isEmpty());
    LibzipArchiveTool(1200).unpack(path("big.zip"), path("out"));
    EXPECT_EQ(tree(path("out")), (QStringList{"a", "b"}));
}

TEST_F(LibzipArchiveToolTest, ReportsFilesThatAreNotArchives) {
    QDir().mkpath(path("out"));
    writeBytes(path("garbage.zip"), "PK this is not a zip file at all");
    EXPECT_THROW(tool_.unpack(path("garbage.zip"), path("out")), VistrelError);
    EXPECT_THROW(tool_.unpack(path("missing.zip"), path("out")), FileSystemError);
    EXPECT_THROW(tool_.pack(path("missing folder"), path("x.zip")), FileSystemError);
    EXPECT_FALSE(QFileInfo::exists(path("x.zip")));
}

// The organiser and the thumbnails write into a package while it is exported: the archive holds
// each file whole as it was listed, never another writer's partial file, and never a top-level
// item the caller leaves out, even one that appears meanwhile.
TEST_F(LibzipArchiveToolTest, PacksAFolderOthersWriteInAsItWasListed) {
    writeBytes(path("Demo.vistrel/project.json"), "{}");
    writeBytes(path("Demo.vistrel/organize.json"), "{}");
    writeBytes(path("Demo.vistrel/cache/frame.png"), "png");
    writeBytes(path("Demo.vistrel/sub/organize.json"), "kept below the top");
    writeBytes(path("Demo.vistrel/") + PartialFile::name("screen.mov", "0123456789ab"), "in flight");
    const QList<QByteArray> versions{QByteArray(5'000, 'a'), QByteArray(90'000, 'b')};
    FileOperations::writeFileAtomically(path("Demo.vistrel/thumbnail.jpg"), versions[0]);

    std::atomic<bool> packing = true;
    std::thread writer([&] {
        for (int turn = 0; packing; ++turn) {
            FileOperations::writeFileAtomically(path("Demo.vistrel/thumbnail.jpg"), versions[turn % 2]);
            FileOperations::writeFileAtomically(path("Demo.vistrel/organize.json"), QByteArray::number(turn));
        }
    });
    const QSet<QString> leftOut{QStringLiteral("organize.json"), QStringLiteral("cache")};
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        const QString archive = path(QStringLiteral("Demo %1.vistrelproj").arg(round));
        try {
            tool_.pack(path("Demo.vistrel"), archive, leftOut);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
            continue;
        }
        const QString out = path(QStringLiteral("out %1").arg(round));
        QDir().mkpath(out);
        tool_.unpack(archive, out);
        EXPECT_EQ(tree(out), (QStringList{"Demo.vistrel/", "Demo.vistrel/project.json", "Demo.vistrel/sub/",
                                          "Demo.vistrel/sub/organize.json", "Demo.vistrel/thumbnail.jpg"}));
        EXPECT_TRUE(versions.contains(readBytes(out + "/Demo.vistrel/thumbnail.jpg")));
    }
    packing = false;
    writer.join();
}

// A package of more files than the process may hold open at once still packs whole.
TEST_F(LibzipArchiveToolTest, PacksMoreFilesThanTheOpenFileLimit) {
    constexpr int kFiles = 1'200;
    for (int index = 0; index < kFiles; ++index)
        writeBytes(path(QStringLiteral("Demo.vistrel/steps/%1.png").arg(index)), QByteArray::number(index));
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &before), 0);
    rlimit tight = before;
    tight.rlim_cur = std::min<rlim_t>(before.rlim_max, 512);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &tight), 0);
    try {
        tool_.pack(path("Demo.vistrel"), path("Demo.vistrelproj"));
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    ::setrlimit(RLIMIT_NOFILE, &before);
    QDir().mkpath(path("out"));
    tool_.unpack(path("Demo.vistrelproj"), path("out"));
    EXPECT_EQ(tree(path("out/Demo.vistrel/steps")).size(), kFiles);
    EXPECT_EQ(readBytes(path("out/Demo.vistrel/steps/1199.png")), "1199");
}
