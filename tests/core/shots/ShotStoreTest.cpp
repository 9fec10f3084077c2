#include "VistrelCore/shots/ShotFileError.h"
#include "VistrelCore/shots/ShotStore.h"
#include "VistrelCore/support/FileOperations.h"
#include "VistrelCore/support/PartialFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <utime.h>

namespace vistrel {
namespace {

// A shot using every field, with keys and a mark a newer version might have written.
Shot fullShot() {
    Shot shot;
    shot.title = QStringLiteral("Settings: Privacy");
    shot.created = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);
    shot.capture = ShotCapture(ShotCaptureMode::window, 2, 1600, 1000, QStringLiteral("Files"), QStringLiteral("Home"));
    shot.source = ShotSource{newId(), QStringLiteral("Demo"), std::nullopt, 75.5, true, {}};
    shot.crop = ShotCrop(NRect{0.1, 0.1, 0.8, 0.7});
    shot.annotations = {ShotAnnotation::arrow({0.1, 0.2}, {0.5, 0.5}, ShotAnnotation::defaultColor()),
                        ShotAnnotation::step({0.3, 0.3}, RGBAColor::violet(), ShotAnnotation::StepStyle::roman, "Open"),
                        ShotAnnotation::mark(ShotAnnotation::Kind::Known::blur, {0.6, 0.6, 0.2, 0.1})};
    shot.annotations[0].unknownKeys.insert("curve", 0.4);
    ShotAnnotation future = ShotAnnotation::mark(ShotAnnotation::Kind::Known::box, {0.2, 0.2, 0.1, 0.1});
    future.kind = ShotAnnotation::Kind::other(QStringLiteral("magnifier"));
    shot.annotations.push_back(future);
    shot.unreadableMarks.append(QJsonValue(42));
    ShotLook look;
    look.background = Background::solid(RGBAColor::ink());
    look.padding = 0.1;
    look.tilt = ShotTilt(AnglePosition::left, 0.5);
    look.watermark = ShotWatermark(BrandPreset(QStringLiteral("b1"), QStringLiteral("Acme")));
    look.unknownKeys.insert("glow", true);
    shot.look = look;
    shot.tags = {QStringLiteral("docs"), QStringLiteral("settings")};
    shot.pinned = true;
    shot.unknownKeys.insert("album", QStringLiteral("Q4"));
    return shot;
}

struct ShotFolder {
    QTemporaryDir dir;
    QString path() const { return dir.filePath("Shots"); }
    ShotPackage create(const Shot& shot) { return ShotStore::create(QByteArray("png"), shot, path()); }
};

QByteArray readAll(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

void setAge(const QString& path, qint64 secondsAgo) {
    const time_t when = time(nullptr) - secondsAgo;
    const utimbuf times{when, when};
    ASSERT_EQ(utime(path.toLocal8Bit().constData(), &times), 0);
}

ShotFileError::Kind errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const ShotFileError& error) {
        return error.kind();
    }
    ADD_FAILURE() << "no ShotFileError";
    return ShotFileError::Kind::writeFailed;
}

TEST(ShotStore, RoundTripKeepsEveryFieldUnknownKeysAndUnreadableMarks) {
    ShotFolder folder;
    const Shot shot = fullShot();
    const ShotPackage package = folder.create(shot);
    EXPECT_TRUE(package.url.endsWith("Settings. Privacy.vistrelshot")) << package.url.toStdString();
    EXPECT_EQ(ShotStore::read(package), shot);

    // Saving what was read writes the same bytes and so leaves no backup.
    const QByteArray before = readAll(package.shotJSONURL());
    EXPECT_EQ(ShotStore::save(ShotStore::read(package), package), before);
    EXPECT_FALSE(QFile::exists(package.backupURL()));

    const QJsonObject stored = QJsonDocument::fromJson(before).object();
    EXPECT_EQ(stored["album"].toString(), "Q4");
    EXPECT_EQ(stored["look"].toObject()["glow"].toBool(), true);
    EXPECT_EQ(stored["annotations"].toArray().last().toInt(), 42);
    EXPECT_EQ(stored["annotations"].toArray()[3].toObject()["kind"].toString(), "magnifier");
}

TEST(ShotStore, SaveKeepsTheBackupAndRefusesNewerMissingOrDamagedFiles) {
    ShotFolder folder;
    const ShotPackage package = folder.create(fullShot());
    const QByteArray first = readAll(package.shotJSONURL());
    ShotStore::rename(package, QStringLiteral("Renamed"));
    EXPECT_EQ(readAll(package.backupURL()), first);
    EXPECT_EQ(ShotStore::read(package).title, "Renamed");

    Shot newer = ShotStore::read(package);
    newer.formatVersion = 2;
    EXPECT_EQ(errorOf([&] { ShotStore::save(newer, package); }), ShotFileError::Kind::newerVersion);

    // A file of a newer format on disk is read, but never replaced.
    QJsonObject onDisk = QJsonDocument::fromJson(readAll(package.shotJSONURL())).object();
    onDisk["formatVersion"] = 3;
    const QByteArray newerBytes = QJsonDocument(onDisk).toJson();
    writeAll(package.shotJSONURL(), newerBytes);
    EXPECT_EQ(ShotStore::read(package).formatVersion, 3);
    EXPECT_EQ(errorOf([&] { ShotStore::rename(package, "x"); }), ShotFileError::Kind::newerVersion);
    EXPECT_EQ(errorOf([&] { ShotStore::save(fullShot(), package); }), ShotFileError::Kind::newerVersion);
    EXPECT_EQ(readAll(package.shotJSONURL()), newerBytes);

    // A damaged file is reported and kept as it is.
    writeAll(package.shotJSONURL(), "{ not json");
    EXPECT_EQ(errorOf([&] { ShotStore::read(package); }), ShotFileError::Kind::damaged);
    EXPECT_EQ(errorOf([&] { ShotStore::save(fullShot(), package); }), ShotFileError::Kind::damaged);
    EXPECT_EQ(readAll(package.shotJSONURL()), "{ not json");

    QFile::remove(package.originalURL());
    writeAll(package.shotJSONURL(), first);
    try {
        ShotStore::read(package);
        ADD_FAILURE();
    } catch (const ShotFileError& error) {
        EXPECT_EQ(error.description(), "original.png is missing from the shot.");
    }

    const ShotPackage gone(folder.path() + "/gone.vistrelshot");
    EXPECT_EQ(errorOf([&] { ShotStore::save(fullShot(), gone); }), ShotFileError::Kind::packageMissing);
}

TEST(ShotStore, ListingsAreNewestFirstWithDamagedPackagesListed) {
    ShotFolder folder;
    Shot shot = fullShot();
    shot.title = "Old";
    const ShotPackage old = folder.create(shot);
    shot.title = "New";
    const ShotPackage fresh = folder.create(shot);
    shot.title = "Broken";
    const ShotPackage broken = folder.create(shot);
    writeAll(broken.shotJSONURL(), "[]x");
    shot.title = "Tie";
    const ShotPackage tie = folder.create(shot);
    QDir(folder.path()).mkdir(".hidden.vistrelshot");
    QDir(folder.path()).mkdir("not-a-shot");
    setAge(old.url, 300);
    setAge(fresh.url, 10);
    setAge(broken.url, 100);
    setAge(tie.url, 100);

    const std::vector<ShotListing> listed = ShotStore::listings(folder.path());
    ASSERT_EQ(listed.size(), 4u);
    EXPECT_EQ(listed[0].package, fresh);
    EXPECT_EQ(listed[1].package, broken);
    EXPECT_TRUE(listed[1].isDamaged());
    EXPECT_EQ(listed[1].reason, "shot.json is damaged. Vistrel won't change it.");
    EXPECT_EQ(listed[2].package, tie);
    EXPECT_EQ(listed[3].package, old);
    EXPECT_TRUE(ShotStore::listings(folder.dir.filePath("missing")).empty());
}

TEST(ShotStore, DuplicateAndRemoveRenders) {
    ShotFolder folder;
    const ShotPackage package = folder.create(fullShot());
    writeAll(package.renderURL(), "render");
    writeAll(package.renderKeyURL(), "key");
    // A render being written as the copy is made: its partial file may be gone before it is read.
    const QString inFlight = PartialFile::name(ShotPackage::thumbnailFileName, QStringLiteral("0123456789ab"));
    writeAll(package.fileURL(inFlight), "half");
    const ShotPackage copy = ShotStore::duplicate(package);
    EXPECT_FALSE(QFile::exists(copy.fileURL(inFlight)));
    const Shot copied = ShotStore::read(copy);
    EXPECT_EQ(copied.title, "Settings: Privacy copy");
    EXPECT_NE(copied.id, fullShot().id);
    EXPECT_FALSE(QFile::exists(copy.renderURL()));
    ShotStore::removeRenders(package);
    EXPECT_FALSE(QFile::exists(package.renderURL()));
    EXPECT_FALSE(QFile::exists(package.renderKeyURL()));
    EXPECT_TRUE(QFile::exists(package.originalURL()));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 2);
}

TEST(ShotStore, RenameAndTagsStoreTrimmedTexts) {
    ShotFolder folder;
    const ShotPackage package = folder.create(fullShot());
    EXPECT_EQ(ShotStore::rename(package, QStringLiteral("  Billing\n")).title, "Billing");
    const QByteArray renamed = readAll(package.shotJSONURL());
    // A title of nothing but white space keeps the one the shot has, and writes nothing.
    EXPECT_EQ(ShotStore::rename(package, QStringLiteral(" \t\n ")).title, "Billing");
    EXPECT_EQ(readAll(package.shotJSONURL()), renamed);

    const QStringList tags = {QStringLiteral(" docs "), QString(), QStringLiteral("  "), QStringLiteral("docs"),
                              QStringLiteral("Docs"), QStringLiteral("settings\n")};
    EXPECT_EQ(ShotStore::setTags(package, tags).tags, QStringList({"docs", "Docs", "settings"}));
    EXPECT_EQ(ShotStore::read(package).tags, QStringList({"docs", "Docs", "settings"}));
}

TEST(ShotStore, ControlCharactersInTitlesNeverReachFolderNames) {
    ShotFolder folder;
    Shot shot = fullShot();
    shot.title = QStringLiteral("Invoice") + QChar(0) + QStringLiteral("draft\u0007");
    const ShotPackage first = folder.create(shot);
    // A second shot of the same title must find a free name too, not wait for one forever.
    const ShotPackage second = folder.create(shot);
    EXPECT_EQ(QFileInfo(first.url).fileName(), "Invoice draft.vistrelshot");
    EXPECT_EQ(QFileInfo(second.url).fileName(), "Invoice draft 2.vistrelshot");
    EXPECT_EQ(ShotStore::list(folder.path()).size(), 2u);
}

TEST(ShotStore, ADuplicateIsDatedWhenItIsMade) {
    ShotFolder folder;
    const ShotPackage package = folder.create(fullShot());
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    const Shot copied = ShotStore::read(ShotStore::duplicate(package));
    EXPECT_GE(copied.created, before);
    EXPECT_LE(copied.created, QDateTime::currentDateTimeUtc().addSecs(1));
    EXPECT_EQ(ShotStore::read(package).created, fullShot().created);
}

TEST(ShotStore, DefaultTitle) {
    EXPECT_EQ(ShotStore::defaultTitle(QStringLiteral("03/04/2026, 05:06:07")), "Shot 03/04/2026, 05:06:07");
}

} // namespace
} // namespace vistrel
