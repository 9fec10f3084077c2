#include "VistrelCore/support/PartialFile.h"
#include "VistrelCore/support/FileSystemError.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace vistrel;

namespace {

// Partial files beside one output are new every time: distinct names of the partial-file
// pattern, each an empty regular file of its own, and none where the folder is missing.
TEST(PartialFileTest, EachIsANewEmptyFileUnderARandomName) {
    QTemporaryDir folder;
    const QString output = QDir(folder.path()).filePath(QStringLiteral("Demo.mp4"));
    QSet<QString> names;
    for (int i = 0; i < 20; ++i) {
        const PartialFile::Created created = PartialFile::create(output);
        ASSERT_GE(created.descriptor, 0);
        EXPECT_EQ(::write(created.descriptor, "x", 1), 1);
        ::close(created.descriptor);
        const QFileInfo info(created.path);
        EXPECT_EQ(info.absolutePath(), QFileInfo(folder.path()).absoluteFilePath());
        EXPECT_TRUE(info.isFile() && !info.isSymLink());
        EXPECT_EQ(info.size(), 1);
        EXPECT_TRUE(PartialFile::isNameOf(info.fileName(), QStringLiteral("Demo.mp4"))) << info.fileName().toStdString();
        names.insert(info.fileName());
    }
    EXPECT_EQ(names.size(), 20);
    EXPECT_FALSE(QFileInfo::exists(output));

    // The failure names the file asked for: the partial file's name is no name of the user's.
    const QString missing = QDir(folder.path()).filePath(QStringLiteral("missing/Demo.mp4"));
    try {
        PartialFile::createBeside(missing);
        ADD_FAILURE() << "created in a missing folder";
    } catch (const FileSystemError& error) {
        EXPECT_EQ(error.kind(), FileSystemError::Kind::noSuchFile);
        EXPECT_EQ(error.path(), missing);
        EXPECT_EQ(error.description().toStdString(),
                  "The file “Demo.mp4” couldn’t be saved because the folder “missing” doesn’t exist.");
    }
}

} // namespace

namespace {

// Any writer's partial file is known by its name alone, so a walk over a folder can pass it by;
// the user's own hidden files and names that merely hold the mark are not taken for one.
TEST(PartialFileTest, AnyPartialNameIsKnownWithoutItsFile) {
    const struct {
        QString entry;
        bool partial;
    } cases[] = {
        {PartialFile::name(QStringLiteral("Demo.mp4")), true},
        {PartialFile::name(QStringLiteral("thumbnail.jpg"), QStringLiteral("0123456789ab")), true},
        {PartialFile::name(QStringLiteral("project.json.bak"), QStringLiteral("abcdef012345")), true},
        {PartialFile::name(QStringLiteral("notes"), QStringLiteral("00000000000f")), true},
        {PartialFile::name(QString(250, u'x') + QStringLiteral(".json"), QStringLiteral("0123456789ab")),
         true}, // a long name, cut
        {QStringLiteral(".hidden"), false},
        {QStringLiteral("Demo.vistrel-partial.mp4"), false},           // not hidden
        {QStringLiteral(".Demo.vistrel-partial-xyz.mp4"), false},       // no token
        {QStringLiteral(".Demo.vistrel-partial-0123456789ab.tar.gz"), false}, // only one extension moves
        {QStringLiteral(".vistrel-partial"), false},                     // no name before the mark
        {QStringLiteral("project.json"), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PartialFile::isAnyPartialName(c.entry), c.partial) << c.entry.toStdString();
}

} // namespace
