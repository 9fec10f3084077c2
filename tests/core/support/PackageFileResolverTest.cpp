#include "VistrelCore/support/PackageFileResolver.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vistrel;

namespace {

// A package folder holding "logo.png", beside an outside folder holding "secret.txt".
class PackageFileResolverTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir(root.path()).mkpath("Demo.vistrel"));
        ASSERT_TRUE(QDir(root.path()).mkpath("outside"));
        package = root.filePath("Demo.vistrel");
        outsideFile = root.filePath("outside/secret.txt");
        touch(package + "/logo.png");
        touch(outsideFile);
    }

    static void touch(const QString& path) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    QTemporaryDir root;
    QString package;
    QString outsideFile;
};

} // namespace

TEST_F(PackageFileResolverTest, PackageFilesAreSinglePathComponents) {
    EXPECT_EQ(resolvePackageFile(package, "logo.png"), package + "/logo.png");
    // A name is resolved whether or not the file is there yet; opening it is the caller's test.
    EXPECT_EQ(resolvePackageFile(package, "camera.mov"), package + "/camera.mov");
    EXPECT_EQ(resolvePackageFile(package, "..."), package + "/...");

    const QString refused[] = {
        "",
        ".",
        "..",
        "../outside/secret.txt",
        "sub/logo.png",
        "logo.png/",
        "./logo.png",
        QString("logo.png") + QChar(0) + ".txt",
    };
    for (const QString& reference : refused)
        EXPECT_FALSE(resolvePackageFile(package, reference)) << reference.toStdString();
    EXPECT_FALSE(resolvePackageFile(QString(), "logo.png"));
}

TEST_F(PackageFileResolverTest, AbsolutePathsAreKeptOnlyInsideThePackage) {
    EXPECT_EQ(resolvePackageFile(package, package + "/logo.png"), package + "/logo.png");
    EXPECT_EQ(resolvePackageFile(package, package + "/./logo.png"), package + "/logo.png");

    const QString refused[] = {
        outsideFile,
        package + "/../outside/secret.txt",
        root.filePath("outside/missing.txt"),
        package + "/missing.png",
        package,
        outsideFile + QChar(0) + "x",
        "/dev/null",
    };
    for (const QString& reference : refused)
        EXPECT_FALSE(resolvePackageFile(package, reference)) << reference.toStdString();
    EXPECT_FALSE(resolvePackageFile(QString(), package + "/logo.png"));
}

// A link inside the package is followed only while it stays inside: to an outside file, to an
// outside file that is not there (yet), to the outside folder, and through a linked subfolder.
TEST_F(PackageFileResolverTest, SymbolicLinksMayNotLeadOutOfThePackage) {
    ASSERT_TRUE(QFile::link(outsideFile, package + "/secret.png"));
    ASSERT_TRUE(QFile::link(root.filePath("outside/later.png"), package + "/dangling.png"));
    ASSERT_TRUE(QFile::link(root.filePath("outside"), package + "/folder"));
    ASSERT_TRUE(QFile::link(package + "/logo.png", package + "/alias.png"));

    for (const QString reference : {"secret.png", "dangling.png", "folder"})
        EXPECT_FALSE(resolvePackageFile(package, reference)) << reference.toStdString();
    for (const QString& reference : {package + "/secret.png", package + "/folder/secret.txt"})
        EXPECT_FALSE(resolvePackageFile(package, reference)) << reference.toStdString();
    EXPECT_FALSE(fileInsideFolder("folder/secret.txt", package));
    EXPECT_FALSE(fileInsideFolder("dangling.png", package));

    EXPECT_EQ(resolvePackageFile(package, "alias.png"), package + "/alias.png");
    EXPECT_EQ(fileInsideFolder("alias.png", package), QDir(package).canonicalPath() + "/logo.png");
}
