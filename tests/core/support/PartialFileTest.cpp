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
