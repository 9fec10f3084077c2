// Every writer of the stores onto a full disk: the save fails with the system's reason, the files
// before it stay byte for byte, and nothing is left beside them. Also what a writer does with a
// link planted where it writes, and how much a small read asks of the allocator.

#include "core/support/FullDisk.h"

#include "VistrelCore/inputs/InputLogFile.h"
#include "VistrelCore/look/BrandStore.h"
#include "VistrelCore/organize/OrganizeStore.h"
#include "VistrelCore/platform/linux/qsettings/IniSettingsSuite.h"
#include "VistrelCore/project/ProjectPackage.h"
#include "VistrelCore/project/ProjectStore.h"
#include "VistrelCore/shots/ShotStore.h"
#include "VistrelCore/support/FileOperations.h"
#include "VistrelCore/support/FileSystemError.h"
#include "VistrelCore/support/StoreFile.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sys/resource.h>

using namespace vistrel;
using vistrel::testing::FullDisk;

namespace {

void put(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Every item under `folder` with its bytes (links by their target), the filler left out.
std::map<std::string, std::string> snapshot(const QString& folder) {
    std::map<std::string, std::string> items;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info = it.nextFileInfo();
        const QString name = QDir(folder).relativeFilePath(info.filePath());
        if (name == QStringLiteral(".filler")) continue;
        const QByteArray content = info.isSymLink() ? "link to " + QFile::encodeName(info.symLinkTarget())
                                   : info.isDir()   ? QByteArray("<folder>")
                                                    : bytesOf(info.filePath());
        items[name.toStdString()] = content.left(120).toStdString() + " (" + std::to_string(content.size()) + " bytes)";
    }
    return items;
}

Project named(const QString& name, int tags = 0) {
    Project project(name);
    project.sourceDuration = 3;
    for (int i = 0; i < tags; ++i) project.tags.append(QStringLiteral("tag %1").arg(i));
    return project;
}

struct Writer {
    const char* label;
    // Puts the files a save replaces under `folder`, with the disk still free.
    std::function<void(const QString& folder)> prepare;
    // The save that must fail.
    std::function<void(const QString& folder)> save;
};

std::vector<Writer> writers() {
    const QString package = QStringLiteral("Demo.vistrel");
    return {
        {"a small file", [](const QString& f) { put(f + "/notes.txt", "old notes"); },
         [](const QString& f) { FileOperations::writeFileAtomically(f + "/notes.txt", "new notes"); }},
        {"a new small file", [](const QString&) {},
         [](const QString& f) { FileOperations::writeFileAtomically(f + "/new.txt", "x"); }},
        {"a large file", [](const QString& f) { put(f + "/big.bin", QByteArray(1000, 'o')); },
         [](const QString& f) { FileOperations::writeFileAtomically(f + "/big.bin", QByteArray(200'000, 'n')); }},
        {"a project",
         [package](const QString& f) {
             const ProjectPackage saved(ProjectStore::createPackage("Demo", f));
             saved.save(named("First"));
             saved.save(named("Second"));
         },
         // Larger than the backup it replaces, whose space the save gets back.
         [package](const QString& f) { ProjectPackage(f + '/' + package).save(named("Third", 2000)); }},
        {"a project whose backup is required",
         [package](const QString& f) { ProjectPackage(ProjectStore::createPackage("Demo", f)).save(named("First")); },
         [package](const QString& f) {
             ProjectPackage(f + '/' + package).save(named("Second"), ProjectPackage::Backup::required);
         }},
        {"an input log", [](const QString& f) { put(f + "/inputs.json", "{}"); },
         [](const QString& f) { InputLogFile::write(InputLog::empty, f + "/inputs.json"); }},
        {"a shot",
         [](const QString& f) {
             Shot shot;
             shot.title = "First";
             ShotStore::rename(ShotStore::create("png", shot, f), "Second");
         },
         [](const QString& f) {
             const ShotPackage stored(QDir(f).filePath(QDir(f).entryList({"*.vistrelshot"}, QDir::Dirs).value(0)));
             ShotStore::rename(stored, "Renamed");
         }},
        {"a new shot", [](const QString&) {},
         [](const QString& f) { ShotStore::create("png", Shot(), f); }},
        {"a brand kit",
         [](const QString& f) { BrandStore(f).save(BrandPreset("acme", "Acme")); },
         [](const QString& f) { BrandStore(f).save(BrandPreset("acme", "Acme Renamed")); }},
        {"a brand kit removed, which keeps a backup",
         [](const QString& f) {
             const BrandStore store(f);
             store.save(BrandPreset("acme", "Acme"));
             store.save(BrandPreset("beta", "Beta"));
             store.remove("beta");
         },
         [](const QString& f) { BrandStore(f).remove("acme"); }},
        {"the organiser's record",
         [](const QString& f) {
             QDir().mkpath(f + "/Pkg");
             OrganizeStore::update(f + "/Pkg", [](OrganizeInfo& info) { info.autoTags = {"old"}; });
         },
         [](const QString& f) {
             OrganizeStore::update(f + "/Pkg", [](OrganizeInfo& info) { info.autoTags = {"new"}; });
         }},
        {"a store file", [](const QString& f) { StoreFile::writeJsonAtomically(f + "/presets.json", QJsonArray{1}); },
         [](const QString& f) { StoreFile::writeJsonAtomically(f + "/presets.json", QJsonArray{1, 2}); }},
    };
}

} // namespace

TEST(FullDiskWriters, EveryWriterFailsWithTheReasonAndKeepsTheFileBeforeIt) {
    for (const Writer& writer : writers()) {
        SCOPED_TRACE(writer.label);
        const FullDisk disk;
        if (!disk.isMounted()) GTEST_SKIP() << "no right to mount a small file system here";
        writer.prepare(disk.path());
        std::map<std::string, std::string> before = snapshot(disk.path());
        disk.fill();

        QString message;
        try {
            writer.save(disk.path());
        } catch (const std::exception& error) {
            message = describe(error);
        }
        EXPECT_TRUE(message.contains(QStringLiteral("No space left on device."))) << message.toStdString();
        EXPECT_EQ(snapshot(disk.path()), before);
    }
}

// A setting that does not fit, with nothing or a few kilobytes left: the write says that it
// failed and the settings file stays byte for byte, with nothing beside it.
TEST(FullDiskWriters, ASettingThatDoesNotFitFailsAndKeepsTheSettingsFile) {
    for (const qint64 room : {qint64(0), qint64(4096), qint64(12288)}) {
        SCOPED_TRACE(room);
        const FullDisk disk;
        if (!disk.isMounted()) GTEST_SKIP() << "no right to mount a small file system here";
        const QString path = disk.filePath("vistrel.ini");
        ASSERT_TRUE(IniSettingsSuite(path).setText("welcomeTourDone", "true"));
        const QByteArray before = bytesOf(path);
        disk.fill();
        QFile filler(disk.filePath(".filler"));
        ASSERT_TRUE(filler.resize(filler.size() - room));

        IniSettingsSuite suite(path);
        EXPECT_FALSE(suite.setText("notes", QString(int(room) + 8192, u'x')));
        EXPECT_EQ(bytesOf(path), before);
        EXPECT_EQ(FullDisk::entries(disk.path()), QStringList{"vistrel.ini"});
        disk.empty();
        EXPECT_EQ(suite.text("welcomeTourDone"), std::optional<QString>("true"));
    }
}

TEST(FullDiskWriters, ABackupIsTheOldFileItselfNeverARewrite) {
    QTemporaryDir folder;
    const ProjectPackage package(ProjectStore::createPackage("Demo", folder.path()));
    package.save(named("First"));
    package.save(named("Second"));
    const auto inode = [](const QString& path) {
        struct stat status {};
        return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : ino_t(0);
    };
    const ino_t second = inode(package.projectFile());
    package.save(named("Third"));
    // The file that held "Second" became the backup: its bytes were never written again.
    EXPECT_EQ(inode(package.backupFile()), second);
    EXPECT_NE(inode(package.projectFile()), second);
    EXPECT_EQ(package.loadBackup().name, QStringLiteral("Second"));
    EXPECT_EQ(FullDisk::entries(package.url), (QStringList{"project.json", "project.json.bak"}));
}

TEST(FullDiskWriters, AWriterRefusesALinkAtItsFileAndNeverWritesThroughIt) {
    QTemporaryDir folder;
    const QString target = folder.filePath("elsewhere.txt");
    put(target, "theirs");
    const struct {
        const char* label;
        QString linkTarget;
    } links[] = {{"a link to a file", target}, {"a dangling link", folder.filePath("nowhere.txt")}};
    for (const auto& c : links) {
        SCOPED_TRACE(c.label);
        const QString path = folder.filePath("out.txt");
        QFile::remove(path);
        ASSERT_TRUE(QFile::link(c.linkTarget, path));
        try {
            FileOperations::writeFileAtomically(path, "ours");
            ADD_FAILURE() << "wrote at a link";
        } catch (const FileSystemError& error) {
            EXPECT_EQ(error.description(), QStringLiteral("“out.txt” isn’t a regular file, so Vistrel won’t replace it."));
        }
        EXPECT_TRUE(QFileInfo(path).isSymLink());
        EXPECT_EQ(bytesOf(target), "theirs");
        EXPECT_FALSE(QFileInfo::exists(folder.filePath("nowhere.txt")));
        EXPECT_EQ(FullDisk::entries(folder.path()), (QStringList{"elsewhere.txt", "out.txt"}));
    }
}

TEST(FullDiskWriters, ASmallReadAsksTheAllocatorForLittleMoreThanTheFile) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address checker reserves address space of its own";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the address checker reserves address space of its own";
#endif
#endif
    QTemporaryDir folder;
    const QString path = folder.filePath("small.json");
    put(path, QByteArray(3000, 'a'));
    // Address space for what the process holds now and 64 MB more: a read that reserves the
    // whole document limit (256 MB) fails, one of a few pieces does not.
    QFile status(QStringLiteral("/proc/self/statm"));
    ASSERT_TRUE(status.open(QIODevice::ReadOnly));
    const qint64 pages = status.readAll().split(' ').value(0).toLongLong();
    rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_AS, &saved), 0);
    rlimit tight = saved;
    tight.rlim_cur = rlim_t(pages * ::sysconf(_SC_PAGESIZE) + (qint64(64) << 20));
    ASSERT_EQ(::setrlimit(RLIMIT_AS, &tight), 0);
    QByteArray read;
    bool failed = false;
    try {
        read = FileOperations::readFile(path);
    } catch (const std::bad_alloc&) {
        failed = true;
    }
    ::setrlimit(RLIMIT_AS, &saved);
    EXPECT_FALSE(failed);
    EXPECT_EQ(read.size(), 3000);
}
