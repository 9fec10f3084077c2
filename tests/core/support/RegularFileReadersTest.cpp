// Every reader of a package or store file refuses what is not a regular file of sensible size:
// a pipe would hold it forever, /dev/zero would fill memory, a huge sparse file would do both
// slowly. Each case would hang or exhaust the test before the readers were bounded.

#include "VistrelCore/inputs/InputLogFile.h"
#include "VistrelCore/organize/OrganizeHasher.h"
#include "VistrelCore/organize/OrganizeStore.h"
#include "VistrelCore/project/ProjectPackage.h"
#include "VistrelCore/shots/ShotPackage.h"
#include "VistrelCore/shots/ShotStore.h"
#include "VistrelCore/support/FileOperations.h"
#include "VistrelCore/support/FileSystemError.h"
#include "VistrelCore/support/StoreFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include <sys/stat.h>

namespace vistrel {
namespace {

// Puts something that is not a readable document at `path`.
struct Impostor {
    const char* label;
    std::function<bool(const QString& path)> make;
};

const Impostor kImpostors[] = {
    {"a pipe", [](const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0; }},
    {"a link to /dev/zero", [](const QString& path) { return QFile::link(QStringLiteral("/dev/zero"), path); }},
    {"a 2 GB sparse file",
     [](const QString& path) {
         QFile file(path);
         return file.open(QIODevice::WriteOnly) && file.resize(qint64(2) << 30);
     }},
};

// One reader: the file it reads in a package folder, and whether it refused that file (threw,
// or answered nothing).
struct Reader {
    const char* label;
    QString fileName;
    std::function<bool(const QString& folder)> refuses;
};

template <typename F> bool throwsFileError(F&& read) {
    try {
        read();
    } catch (const FileSystemError&) {
        return true;
    }
    return false;
}

const std::vector<Reader>& readers() {
    static const std::vector<Reader> all = {
        {"readFile", "any.json",
         [](const QString& folder) { return throwsFileError([&] { FileOperations::readFile(folder + "/any.json"); }); }},
        {"project document", "project.json",
         [](const QString& folder) { return throwsFileError([&] { ProjectPackage(folder).load(); }); }},
        {"project backup", "project.json.bak",
         [](const QString& folder) { return throwsFileError([&] { ProjectPackage(folder).loadBackup(); }); }},
        {"input log", "input.json",
         [](const QString& folder) {
             return throwsFileError([&] { ProjectPackage(folder).readInputLog(Project()); });
         }},
        {"shot document", "shot.json",
         [](const QString& folder) {
             try {
                 ShotStore::read(ShotPackage(folder));
             } catch (const std::exception&) {
                 return true;
             }
             return false;
         }},
        {"organiser record", "organize.json",
         [](const QString& folder) { return !OrganizeStore::read(folder).has_value(); }},
        {"store list file", "list.json",
         [](const QString& folder) {
             return StoreFile::read(folder + "/list.json").status == StoreFile::ReadResult::Status::unreadable;
         }},
    };
    return all;
}

TEST(RegularFileReaders, RefusePipesDevicesAndHugeFiles) {
    for (const Reader& reader : readers())
        for (const Impostor& impostor : kImpostors) {
            SCOPED_TRACE(std::string(reader.label) + " over " + impostor.label);
            QTemporaryDir folder;
            ASSERT_TRUE(impostor.make(folder.filePath(reader.fileName)));
            EXPECT_TRUE(reader.refuses(folder.path()));
        }
}

TEST(RegularFileReaders, SayWhyAFileIsRefused) {
    QTemporaryDir folder;
    const QString pipe = folder.filePath("project.json");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    try {
        FileOperations::readFile(pipe);
        FAIL() << "a pipe was read";
    } catch (const FileSystemError& error) {
        EXPECT_EQ(error.description().toStdString(),
                  "The file “project.json” couldn’t be opened because it isn’t a regular file.");
    }
    const QString large = folder.filePath("large.json");
    QFile file(large);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(1025));
    file.close();
    EXPECT_EQ(FileOperations::readFile(large, 1025).size(), 1025);
    try {
        FileOperations::readFile(large, 1024);
        FAIL() << "a file beyond the limit was read";
    } catch (const FileSystemError& error) {
        EXPECT_EQ(error.description().toStdString(), "The file “large.json” couldn’t be opened because it is too large.");
    }
}

// The whole file is read by the size it has, and the limit still holds: at the limit, one byte
// beyond it, and for a file whose size tells less than it holds (those of /proc tell 0, as a file
// that grew after it was opened would), which is read to its end and refused when that end lies
// beyond the limit.
TEST(RegularFileReaders, ReadWhatTheFileHoldsUpToTheLimit) {
    QTemporaryDir folder;
    const QString small = folder.filePath("small.json");
    {
        QFile file(small);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(QByteArray(300, 'x')), 300);
    }
    const QString untold = QStringLiteral("/proc/self/cmdline");
    QFile untoldFile(untold);
    ASSERT_TRUE(untoldFile.open(QIODevice::ReadOnly));
    const QByteArray untoldBytes = untoldFile.readAll();
    ASSERT_GT(untoldBytes.size(), 4);
    ASSERT_EQ(QFileInfo(untold).size(), 0);

    struct Case {
        const char* label;
        QString path;
        qint64 limit;
        std::optional<QByteArray> read; // none: refused as too large
    };
    const Case cases[] = {
        {"a small file under the default limit", small, FileOperations::kMaxDocumentBytes, QByteArray(300, 'x')},
        {"a file at the limit", small, 300, QByteArray(300, 'x')},
        {"a file one byte beyond the limit", small, 299, std::nullopt},
        {"a file that tells no size", untold, FileOperations::kMaxDocumentBytes, untoldBytes},
        {"a file that tells no size, at the limit", untold, untoldBytes.size(), untoldBytes},
        {"a file that tells no size, beyond the limit", untold, 4, std::nullopt},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.label);
        std::optional<QByteArray> read;
        try {
            read = FileOperations::readFile(test.path, test.limit);
        } catch (const FileSystemError& error) {
            EXPECT_NE(error.description().toStdString().find("too large"), std::string::npos)
                << error.description().toStdString();
        }
        EXPECT_EQ(read, test.read);
    }
}

// The content hash reads only the start of a media file of any size, but never a pipe or a
// device, which would never end.
TEST(RegularFileReaders, HashOnlyRegularFiles) {
    for (const Impostor& impostor : kImpostors) {
        SCOPED_TRACE(impostor.label);
        QTemporaryDir folder;
        const QString path = folder.filePath("screen.mov");
        ASSERT_TRUE(impostor.make(path));
        const std::optional<QString> hash = OrganizeHasher::contentHash(path, 1 << 20);
        EXPECT_EQ(hash.has_value(), QFileInfo(path).isFile() && !QFileInfo(path).isSymLink());
    }
}

} // namespace
} // namespace vistrel
