#include "Render/shotimaging/ShotImaging.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace vistrel;

TEST(ShotImaging, FileURLStaysInsideTheFolder) {
    QTemporaryDir root;
    const QDir top(root.path());
    ASSERT_TRUE(top.mkpath("package/shots") && top.mkpath("outside"));
    const QString package = top.filePath("package");
    ASSERT_TRUE(QFile::link(top.filePath("outside"), top.filePath("package/escape")));
    ASSERT_TRUE(QFile::link(top.filePath("package/shots"), top.filePath("package/inner")));
    // The folder itself is reached through a link: its resolved path is what counts.
    ASSERT_TRUE(QFile::link(package, top.filePath("alias")));

    const QString resolvedPackage = QFileInfo(package).canonicalFilePath();
    const struct {
        const char* path;
        std::optional<QString> result;
    } cases[] = {
        {"shots/step-1.png", resolvedPackage + "/shots/step-1.png"},
        {"shots/../cover.png", resolvedPackage + "/cover.png"},
        {"inner/step-1.png", resolvedPackage + "/shots/step-1.png"},
        {"", std::nullopt},
        {"/etc/passwd", std::nullopt},
        {"../outside/x.png", std::nullopt},
        {"shots/../../outside/x.png", std::nullopt},
        {"escape/x.png", std::nullopt},
        {".", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShotImaging::fileURL(c.path, package), c.result) << c.path;
        EXPECT_EQ(ShotImaging::fileURL(c.path, top.filePath("alias")), c.result)
            << "through the link: " << c.path;
    }
}

TEST(ShotImaging, LoadImageDecodesAtOnceAndRefusesWhatItCannotOrShouldNot) {
    QTemporaryDir root;
    const QDir top(root.path());
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(QColor(10, 200, 30));
    ASSERT_TRUE(picture.save(top.filePath("step.png")));

    const auto loaded = ShotImaging::loadImage(top.filePath("step.png"));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->size(), QSize(40, 20));
    EXPECT_EQ(loaded->format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(loaded->pixelColor(5, 5), QColor(10, 200, 30));

    QFile text(top.filePath("notes.png"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    EXPECT_FALSE(ShotImaging::loadImage(top.filePath("notes.png")));
    EXPECT_FALSE(ShotImaging::loadImage(top.filePath("absent.png")));

    // A tiny file that declares a huge picture: refused before decoding.
    QFile huge(top.filePath("huge.pbm"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    huge.write("P4\n100000 100000\n");
    huge.write(QByteArray(64, '\0'));
    huge.close();
    EXPECT_FALSE(ShotImaging::loadImage(top.filePath("huge.pbm")));
}
