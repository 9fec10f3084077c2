#include "VistrelCore/organize/OrganizeStore.h"
#include "VistrelCore/shots/ShotFileError.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace vistrel {
namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QJsonObject readObject(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QJsonDocument::fromJson(file.readAll()).object();
}

TEST(OrganizeInfo, TolerantReading) {
    const auto read = [](const char* json) { return *OrganizeInfo::fromJson(QJsonDocument::fromJson(json).object()); };
    const OrganizeInfo empty = read("{}");
    EXPECT_EQ(empty.organizer, 0);
    EXPECT_EQ(empty.formatVersion, 1);
    EXPECT_FALSE(empty.isCurrent(""));
    EXPECT_EQ(read(R"({"formatVersion": "2"})").formatVersion, 1);
    EXPECT_EQ(read(R"({"formatVersion": 1.9})").formatVersion, 1);
    EXPECT_EQ(read(R"({"organizer": 5000000})").organizer, 1'000'000);
    EXPECT_EQ(read(R"({"organizer": -3})").organizer, 0);
    EXPECT_EQ(read(R"({"autoTags": ["Billing", 7, null, "Chart"]})").autoTags, QStringList({"Billing", "Chart"}));
    EXPECT_TRUE(read(R"({"autoTags": "Billing"})").autoTags.isEmpty());
    EXPECT_EQ(read(R"({"updated": "yesterday"})").updated.toSecsSinceEpoch(), 0);
}

TEST(OrganizeInfo, MergeAndVisibleTags) {
    OrganizeInfo mine, theirs;
    mine.dismissedTags = {"Chat"};
    theirs.dismissedTags = {"Form", "Chat"};
    theirs.renamed = true;
    const OrganizeInfo merged = mine.merged(theirs);
    EXPECT_EQ(merged.dismissedTags, QStringList({"Chat", "Form"}));
    EXPECT_TRUE(merged.renamed);

    OrganizeInfo tags;
    tags.autoTags = {"Settings", "Terminal", "Billing"};
    tags.dismissedTags = {"billing"};
    EXPECT_EQ(tags.visibleAutoTags({"TERMINAL"}), QStringList({"Settings"}));
}

TEST(OrganizeStore, UpdatesKeepForeignKeysAndWriteOnlyWhatIsSet) {
    QTemporaryDir dir;
    writeFile(OrganizeStore::fileURL(dir.path()), R"({"Stamp": 1, "future": {"list": [1, 2]}, "organizer": 1})");
    OrganizeStore::update(dir.path(), [](OrganizeInfo& info) { info.autoTags = {"Docs"}; });
    const QJsonObject written = readObject(OrganizeStore::fileURL(dir.path()));
    EXPECT_EQ(written["future"].toObject()["list"].toArray().size(), 2);
    EXPECT_EQ(written["Stamp"].toInt(), 1);
    EXPECT_EQ(written["autoTags"].toArray().first().toString(), "Docs");

    QTemporaryDir bare;
    OrganizeStore::update(bare.path(), [](OrganizeInfo&) {});
    EXPECT_EQ(readObject(OrganizeStore::fileURL(bare.path())).keys(),
              QStringList({"contentHash", "formatVersion", "organizer", "stamp", "updated"}));
}

TEST(OrganizeStore, UpdatesOfOnePackageWaitForEachOtherHoweverItsPathIsSpelled) {
    QTemporaryDir dir;
    const QString package = dir.filePath(QStringLiteral("P.vistrelshot"));
    ASSERT_TRUE(QDir().mkpath(package));
    const QString link = dir.filePath(QStringLiteral("link.vistrelshot"));
    ASSERT_TRUE(QFile::link(package, link));
    for (const QString& spelling : {dir.path() + QStringLiteral("/./P.vistrelshot/"), link}) {
        std::atomic<bool> inside = false;
        std::promise<void> entered;
        std::thread first([&] {
            OrganizeStore::update(package, [&](OrganizeInfo& info) {
                inside = true;
                entered.set_value();
                std::this_thread::sleep_for(std::chrono::milliseconds(150));
                info.autoTags.append(QStringLiteral("first"));
                inside = false;
            });
        });
        entered.get_future().wait();
        bool overlapped = false;
        OrganizeStore::update(spelling, [&](OrganizeInfo& info) {
            overlapped = inside;
            info.autoTags.append(QStringLiteral("second"));
        });
        first.join();
        EXPECT_FALSE(overlapped) << spelling.toStdString();
        EXPECT_TRUE(OrganizeStore::read(package)->autoTags.contains(QStringLiteral("first"))) << spelling.toStdString();
        EXPECT_TRUE(OrganizeStore::read(package)->autoTags.contains(QStringLiteral("second"))) << spelling.toStdString();
    }
}

TEST(OrganizeStore, DamagedFilesAreKeptAsideAndNewerOnesNeverWritten) {
    QTemporaryDir dir;
    const QString path = OrganizeStore::fileURL(dir.path());
    writeFile(path, "{ damaged");
    EXPECT_FALSE(OrganizeStore::read(dir.path()));
    OrganizeStore::update(dir.path(), [](OrganizeInfo& info) { info.dismissedTags = {"Chat"}; });
    const QStringList aside = QDir(dir.path()).entryList({"organize.json.damaged-*"}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    QFile kept(QDir(dir.path()).filePath(aside.first()));
    kept.open(QIODevice::ReadOnly);
    EXPECT_EQ(kept.readAll(), "{ damaged");
    EXPECT_EQ(OrganizeStore::read(dir.path())->dismissedTags, QStringList({"Chat"}));

    writeFile(path, R"({"formatVersion": 2, "organizer": 1})");
    EXPECT_EQ(OrganizeStore::read(dir.path())->formatVersion, 2);
    EXPECT_THROW(OrganizeStore::update(dir.path(), [](OrganizeInfo&) {}), ShotFileError);
    EXPECT_EQ(OrganizeStore::read(dir.path())->formatVersion, 2);

    try {
        OrganizeStore::update(dir.filePath("gone"), [](OrganizeInfo&) {});
        ADD_FAILURE();
    } catch (const ShotFileError& error) {
        EXPECT_EQ(error.description(), "The shot was moved or deleted.");
    }
    EXPECT_FALSE(QFile::exists(dir.filePath("gone")));
}

} // namespace
} // namespace vistrel
