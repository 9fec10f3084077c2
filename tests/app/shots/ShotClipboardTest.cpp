// The shot's copy on the clipboard: the PNG bytes a reader gets back as the same picture, the
// file's address beside it for file managers, and an empty picture refused without touching what
// the clipboard held.

#include "Vistrel/shots/ShotClipboard.h"

#include "tests/support/QStringPrinter.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

QImage pattern() {
    QImage image(40, 30, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgba(x * 6, y * 8, 200, 255));
    return image;
}

TEST(ShotClipboardTest, ThePictureGoesOnTheClipboardAsPNGWithTheFileForFileManagers) {
    const QImage image = pattern();
    const struct {
        QString path;
        QList<QUrl> urls;
    } cases[] = {
        {QString(), {}},
        {QStringLiteral("/home/a/Shots/Shot one.vistrelshot"),
         {QUrl::fromLocalFile(QStringLiteral("/home/a/Shots/Shot one.vistrelshot"))}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(ShotClipboard::copy(image, c.path)) << c.path.toStdString();
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        ASSERT_NE(data, nullptr);
        const QImage pasted = QImage::fromData(data->data(QStringLiteral("image/png")), "PNG");
        EXPECT_EQ(pasted.convertToFormat(QImage::Format_ARGB32), image) << c.path.toStdString();
        EXPECT_EQ(data->urls(), c.urls) << c.path.toStdString();
    }
}

TEST(ShotClipboardTest, AnEmptyPictureIsRefusedAndTheClipboardKeepsWhatItHeld) {
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    EXPECT_FALSE(ShotClipboard::copy(QImage(), QStringLiteral("/tmp/x.png")));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
}

} // namespace
} // namespace vistrel
