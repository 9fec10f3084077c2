// Folder watches through inotify: a library of thousands of packages watches each one, so the
// watches share one descriptor, and a folder watched twice keeps reporting to both until the last
// watch goes.

#include "Vistrel/platform/linux/inotify/InotifyFolderWatcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>


#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace vistrel {
namespace {

int openDescriptors() {
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size());
}

void touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
}

TEST(InotifyFolderWatcher, ThousandsOfWatchesShareOneDescriptorAndEachHearsItsOwnFolder) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // More folders than the usual limits on open files (1024) and inotify instances (128).
    constexpr int kFolders = 1500;
    InotifyFolderWatcher watcher;
    const int descriptorsBefore = openDescriptors();
    std::vector<std::unique_ptr<FolderChangeWatch>> watches;
    std::vector<int> heard(kFolders, 0);
    for (int i = 0; i < kFolders; ++i) {
        const QString folder = root.filePath(QString::number(i));
        ASSERT_TRUE(QDir().mkpath(folder));
        watches.push_back(watcher.watch(folder));
        ASSERT_TRUE(watches.back()) << i;
        QObject::connect(watches.back().get(), &FolderChangeWatch::changed, [&heard, i] { ++heard[i]; });
    }
    EXPECT_LE(openDescriptors() - descriptorsBefore, 2);

    touch(root.filePath(QStringLiteral("7/project.json")));
    touch(root.filePath(QStringLiteral("1499/project.json")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard[7] > 0 && heard[1499] > 0; }, 5000));
    QCoreApplication::processEvents();
    for (int i = 0; i < kFolders; ++i)
        if (i != 7 && i != 1499) {
            ASSERT_EQ(heard[i], 0) << i;
        }
}

TEST(InotifyFolderWatcher, AFolderWatchedTwiceReportsToBothUntilTheLastWatchGoes) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    InotifyFolderWatcher watcher;
    auto first = watcher.watch(root.path());
    auto second = watcher.watch(root.path());
    ASSERT_TRUE(first && second);
    int firstHeard = 0;
    int secondHeard = 0;
    QObject::connect(first.get(), &FolderChangeWatch::changed, [&] { ++firstHeard; });
    QObject::connect(second.get(), &FolderChangeWatch::changed, [&] {
        ++secondHeard;
        // A receiver that drops another watch while events are handed out.
        first.reset();
    });

    touch(root.filePath(QStringLiteral("a")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return secondHeard > 0; }, 5000));
    EXPECT_FALSE(first);

    // The remaining watch still hears its folder: dropping the first kept the shared watch.
    const int before = secondHeard;
    touch(root.filePath(QStringLiteral("b")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return secondHeard > before; }, 5000));

    EXPECT_FALSE(watcher.watch(root.filePath(QStringLiteral("missing"))));
}

} // namespace
} // namespace vistrel
