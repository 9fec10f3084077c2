#include "Render/frame/ImageCache.h"

#include <QSemaphore>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace vistrel;

// Threads that miss one key together draw it once and all get that drawing; a drawing that
// fails leaves the key to the next thread that asks.
TEST(ImageCache, AKeyIsDrawnOnceByThreadsMissingItTogether) {
    ImageCache cache(qint64(8) << 20);
    std::atomic<int> drawings = 0;
    std::atomic<int> arrived = 0;
    std::vector<qint64> keys(8);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < keys.size(); ++i)
        threads.emplace_back([&, i] {
            ++arrived;
            const QImage image = cache.obtain(QStringLiteral("stage"), [&] {
                ++drawings;
                // Long enough for the others to miss the key while it is being drawn.
                while (arrived < int(keys.size()))
                    std::this_thread::yield();
                QImage drawn(64, 64, QImage::Format_ARGB32_Premultiplied);
                drawn.fill(Qt::red);
                return drawn;
            });
            keys[i] = image.cacheKey();
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(drawings, 1);
    for (const qint64 key : keys)
        EXPECT_EQ(key, keys.front());

    EXPECT_THROW(cache.obtain(QStringLiteral("broken"), []() -> QImage { throw std::runtime_error("no"); }),
                 std::runtime_error);
    QImage later(4, 4, QImage::Format_ARGB32_Premultiplied);
    later.fill(Qt::blue);
    EXPECT_EQ(cache.obtain(QStringLiteral("broken"), [&] { return later; }).cacheKey(), later.cacheKey());
}

// A drawing made outside the global pool may wait on work it hands to the pool, as Qt's raster
// engine does with large fills. Pool threads waiting for that drawing must not starve it: here
// they take every place in the pool before the drawing's own work is queued behind them.
TEST(ImageCache, PoolThreadsWaitingForADrawingLeaveThePoolToItsWork) {
    ImageCache cache(qint64(8) << 20);
    QThreadPool* pool = QThreadPool::globalInstance();
    const int places = pool->maxThreadCount();
    std::atomic<int> waitersDone = 0;
    std::promise<void> drawn;

    std::thread drawing([&] {
        cache.obtain(QStringLiteral("background"), [&] {
            for (int i = 0; i < places; ++i)
                pool->start([&] {
                    cache.obtain(QStringLiteral("background"), [] { return QImage(); });
                    ++waitersDone;
                });
            QSemaphore pooledWork;
            pool->start([&] { pooledWork.release(); });
            pooledWork.acquire();
            QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::green);
            return image;
        });
        drawn.set_value();
    });
    const bool finished = drawn.get_future().wait_for(std::chrono::seconds(60)) == std::future_status::ready;
    if (!finished) {
        // Deadlocked: nothing can end these threads, so leave without unwinding into them.
        ADD_FAILURE() << "the drawing never got its pooled work done";
        std::_Exit(1);
    }
    drawing.join();
    pool->waitForDone();
    EXPECT_EQ(waitersDone, places);
}

// Emptied while a key is being drawn, the cache forgets what it held, and the drawing still
// goes to a thread that asks for the key meanwhile (drawn once) and is kept.
TEST(ImageCache, EmptyingItLeavesADrawingUnderWayToItsWaiters) {
    ImageCache cache(qint64(8) << 20);
    QImage old(32, 32, QImage::Format_ARGB32_Premultiplied);
    old.fill(Qt::green);
    cache.insert(QStringLiteral("old"), old);

    std::atomic<int> drawings = 0;
    std::promise<void> cleared;
    std::atomic<bool> asking = false;
    const auto draw = [&] {
        ++drawings;
        QImage drawn(64, 64, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::red);
        return drawn;
    };
    std::thread drawer([&] {
        cache.obtain(QStringLiteral("stage"), [&] {
            cache.clear();
            cleared.set_value();
            while (!asking)
                std::this_thread::yield();
            // Time for the other thread to find the key claimed (if it does not yet, it finds
            // the drawing stored: the test passes either way).
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            return draw();
        });
    });
    cleared.get_future().wait();
    EXPECT_FALSE(cache.find(QStringLiteral("old")));
    asking = true;
    const QImage got = cache.obtain(QStringLiteral("stage"), draw);
    drawer.join();
    EXPECT_EQ(drawings, 1) << "the key was drawn again while its drawing was under way";
    EXPECT_EQ(got.pixelColor(0, 0), QColor(Qt::red));
    ASSERT_TRUE(cache.find(QStringLiteral("stage")));
    EXPECT_EQ(cache.bytes(), qint64(64) * 64 * 4);
}
