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

TEST_F(PackageFileResolverTest, AbsolutePathsMustNameAnExistingRegularFile) {
    EXPECT_EQ(resolvePackageFile(package, outsideFile), outsideFile);
    EXPECT_EQ(resolvePackageFile(QString(), outsideFile), outsideFile);
    EXPECT_EQ(resolvePackageFile(package, package + "/../outside/secret.txt"), outsideFile);

    const QString refused[] = {
        root.filePath("outside/missing.txt"),
        root.filePath("outside"),
        outsideFile + QChar(0) + "x",
        "/dev/null",
    };
    for (const QString& reference : refused)
        EXPECT_FALSE(resolvePackageFile(package, reference)) << reference.toStdString();
}
