#include "VistrelCore/support/FileOperations.h"
#include "VistrelCore/support/FileSystemError.h"
#include "VistrelCore/support/PartialFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace vistrel;

namespace {

void writeBytes(const QString& file, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
}

QByteArray readBytes(const QString& file) {
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

dev_t deviceOf(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_dev : 0;
}

} // namespace

TEST(FileOperations, MovingNeverReplacesWhatIsThere) {
    QTemporaryDir root;
    const QString source = root.path() + "/built";
    writeBytes(source + "/project.json", "new");

    const struct {
        const char* label;
        void (*occupy)(const QString& target);
    } occupied[] = {
        {"empty folder", [](const QString& target) { QDir().mkpath(target); }},
        {"folder with content", [](const QString& target) { writeBytes(target + "/project.json", "theirs"); }},
        {"file", [](const QString& target) { writeBytes(target, "theirs"); }},
        {"dangling link", [](const QString& target) { QFile::link(target + "-nowhere", target); }},
    };
    for (const auto& c : occupied) {
        SCOPED_TRACE(c.label);
        const QString target = root.path() + "/" + c.label;
        c.occupy(target);
        const QFileInfo before(target);
        EXPECT_FALSE(FileOperations::moveFolderIfFree(source, target));
        EXPECT_EQ(QFileInfo(target).isDir(), before.isDir());
        EXPECT_EQ(QFileInfo(target).isSymLink(), before.isSymLink());
        EXPECT_EQ(readBytes(source + "/project.json"), "new");
    }
    EXPECT_TRUE(QDir(root.path() + "/empty folder").isEmpty());
    EXPECT_EQ(readBytes(root.path() + "/folder with content/project.json"), "theirs");

    EXPECT_TRUE(FileOperations::moveFolderIfFree(source, root.path() + "/free"));
    EXPECT_EQ(readBytes(root.path() + "/free/project.json"), "new");
    EXPECT_FALSE(QFileInfo::exists(source));
}

TEST(FileOperations, MovingAcrossFileSystemsCopies) {
    QTemporaryDir home;
    const QString shm = QStringLiteral("/dev/shm");
    if (!QFileInfo(shm).isDir() || deviceOf(shm) == deviceOf(home.path()))
        GTEST_SKIP() << "no second file system to move from";
    QTemporaryDir other(shm + "/vistrel-move-XXXXXX");
    ASSERT_TRUE(other.isValid());
    const QString source = other.path() + "/built";
    writeBytes(source + "/media/screen.mov", QByteArray(100'000, 's'));
    writeBytes(source + "/.hidden", "h");
    QFile::link("media/screen.mov", source + "/alias");

    const QString target = home.path() + "/Demo.vistrel";
    EXPECT_TRUE(FileOperations::moveFolderIfFree(source, target));
    EXPECT_EQ(readBytes(target + "/media/screen.mov").size(), 100'000);
    EXPECT_EQ(readBytes(target + "/.hidden"), "h");
    EXPECT_EQ(QFileInfo(target + "/alias").symLinkTarget(), target + "/media/screen.mov");
    EXPECT_FALSE(QFileInfo::exists(source));
}

TEST(FileOperations, CopyingRefusesAnOccupiedDestination) {
    QTemporaryDir root;
    writeBytes(root.path() + "/a/file", "a");
    writeBytes(root.path() + "/b/file", "b");
    try {
        FileOperations::copyItem(root.path() + "/a", root.path() + "/b");
        FAIL() << "copied over an existing folder";
    } catch (const FileSystemError& error) {
        EXPECT_EQ(error.kind(), FileSystemError::Kind::fileExists);
    }
    EXPECT_EQ(readBytes(root.path() + "/b/file"), "b");
    EXPECT_THROW(FileOperations::copyItem(root.path() + "/missing", root.path() + "/c"), FileSystemError);
    EXPECT_FALSE(QFileInfo::exists(root.path() + "/c"));
}

TEST(FileOperations, ACopyLeavesOutAnotherWritersFileInFlight) {
    QTemporaryDir root;
    writeBytes(root.path() + "/a/project.json", "{}");
    const QString inFlight = PartialFile::name(QStringLiteral("project.json"), QStringLiteral("0123456789ab"));
    writeBytes(root.path() + "/a/" + inFlight, "{\"half");
    FileOperations::copyItem(root.path() + "/a", root.path() + "/b");
    EXPECT_EQ(readBytes(root.path() + "/b/project.json"), "{}");
    EXPECT_FALSE(QFileInfo::exists(root.path() + "/b/" + inFlight));
}
