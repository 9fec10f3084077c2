// Background image thumbnails: decoded off the main thread, bounded, regular files only, and
// failures remembered until the file changes; a picture still being drawn when the application
// quits is waited for before the event loop returns.

#include "Vistrel/design/art/ImageThumbnailCache.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <atomic>

namespace vistrel {
namespace {

// Runs the event loop until `done` or a few seconds have passed.
template <typename Done>
bool waitFor(Done done) {
    QDeadlineTimer deadline(5000);
    while (!done() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

TEST(ImageThumbnailCache, DecodesSmallThumbnailsOffTheMainThread) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("wide.png"));
    QImage picture(1280, 640, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(path));

    ImageThumbnailCache cache;
    int ready = 0;
    QObject::connect(&cache, &ImageThumbnailCache::ready, [&](const QString& p) { ready += p == path; });
    EXPECT_FALSE(cache.thumbnail(path)); // started, not waited for
    ASSERT_TRUE(waitFor([&] { return ready == 1; }));
    const std::optional<QImage> thumb = cache.thumbnail(path);
    ASSERT_TRUE(thumb);
    EXPECT_EQ(thumb->size(), QSize(320, 160));
    EXPECT_EQ(thumb->pixelColor(10, 10).rgb(), QColor(Qt::darkCyan).rgb());
}

// The shared cache lives until the process ends; a slow wallpaper picture in flight at quit must
// not be drawing still while the application object and Qt's statics go.
TEST(ImageThumbnailCache, APictureBeingDrawnWhenTheApplicationQuitsIsWaitedFor) {
    std::atomic<bool> drawing = false, drawn = false;
    const auto slow = [&] {
        drawing = true;
        QThread::msleep(400);
        QImage picture(64, 36, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::darkMagenta);
        drawn = true;
        return picture;
    };
    EXPECT_FALSE(ImageThumbnailCache::shared().drawn(QStringLiteral("wallpaper:slow-at-quit"), slow));
    ASSERT_TRUE(waitFor([&] { return drawing.load(); }));
    // Quitting the event loop tells the application it is about to quit.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    EXPECT_TRUE(drawn) << "the event loop ended while a picture was still being drawn";
    EXPECT_TRUE(ImageThumbnailCache::shared().cached(QStringLiteral("wallpaper:slow-at-quit")));
}

TEST(ImageThumbnailCache, RefusesWhatIsNotAnAbsoluteRegularImageFile) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("pipe.png"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QFile bogus(dir.filePath(QStringLiteral("bogus.png")));
    ASSERT_TRUE(bogus.open(QIODevice::WriteOnly));
    bogus.write("not a picture");
    bogus.close();

    ImageThumbnailCache cache;
    int failed = 0;
    QObject::connect(&cache, &ImageThumbnailCache::failed, [&] { ++failed; });
    // Relative paths, folders, pipes and missing files give nothing and start no decode.
    for (const QString& path : {QStringLiteral("wide.png"), dir.path(), fifo, dir.filePath(QStringLiteral("none.png"))})
        EXPECT_FALSE(cache.thumbnail(path)) << path.toStdString();
    EXPECT_TRUE(ImageThumbnailCache::decode(fifo).isNull());

    // A file that fails to decode is tried once until its modification time changes.
    EXPECT_FALSE(cache.thumbnail(bogus.fileName()));
    ASSERT_TRUE(waitFor([&] { return failed == 1; }));
    EXPECT_FALSE(cache.thumbnail(bogus.fileName()));
    QCoreApplication::processEvents();
    EXPECT_EQ(failed, 1);

    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    ASSERT_TRUE(picture.save(bogus.fileName(), "PNG"));
    QFile touched(bogus.fileName());
    ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
    touched.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime);
    touched.close();
    int ready = 0;
    QObject::connect(&cache, &ImageThumbnailCache::ready, [&] { ++ready; });
    EXPECT_FALSE(cache.thumbnail(bogus.fileName()));
    ASSERT_TRUE(waitFor([&] { return ready == 1; }));
    EXPECT_TRUE(cache.thumbnail(bogus.fileName()));
}

TEST(ImageThumbnailCache, StaysWithinItsByteBound) {
    QTemporaryDir dir;
    ImageThumbnailCache cache(320 * 320 * 4 + 1);
    int ready = 0;
    QObject::connect(&cache, &ImageThumbnailCache::ready, [&] { ++ready; });
    QStringList paths;
    for (int i = 0; i < 3; ++i) {
        QImage picture(320, 320, QImage::Format_RGB32);
        picture.fill(QColor(i * 60, 0, 0));
        paths << dir.filePath(QStringLiteral("%1.png").arg(i));
        ASSERT_TRUE(picture.save(paths.last()));
        cache.thumbnail(paths.last());
        ASSERT_TRUE(waitFor([&] { return ready == i + 1; }));
    }
    // Only the newest fits; the older ones are decoded again when asked for.
    EXPECT_TRUE(cache.thumbnail(paths[2]));
    EXPECT_FALSE(cache.thumbnail(paths[0]));
}

} // namespace
} // namespace vistrel
