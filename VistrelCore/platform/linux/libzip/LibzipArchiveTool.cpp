#include "VistrelCore/platform/linux/libzip/LibzipArchiveTool.h"

#include "VistrelCore/lazy/LibraryCheck.h"
#include "VistrelCore/support/FileSystemError.h"
#include "VistrelCore/support/PartialFile.h"
#include "VistrelCore/support/VistrelError.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <sys/stat.h>
#include <zip.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <vector>

namespace vistrel {
namespace {

constexpr zip_uint32_t kMsDosDirectoryFlag = 0x10;
constexpr qint64 kReadChunkBytes = 1 << 16;

struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using ArchiveHandle = std::unique_ptr<zip_t, ArchiveCloser>;

struct EntryCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using EntryHandle = std::unique_ptr<zip_file_t, EntryCloser>;

zip_uint32_t unixAttributes(mode_t mode) { return static_cast<zip_uint32_t>(mode) << 16; }

// ---- Packing -----------------------------------------------------------------------------

void addDirectory(zip_t* archive, const QString& entryName, const QString& archivePath) {
    const zip_int64_t index = zip_dir_add(archive, entryName.toUtf8().constData(), ZIP_FL_ENC_UTF_8);
    if (index < 0 || zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                                      unixAttributes(S_IFDIR | 0755) | kMsDosDirectoryFlag) != 0)
        throw FileSystemError::writing(archivePath);
}

// Files held open from their listing until the archive is written. Past this many, files are
// read by name as it is written, so a package of thousands of files stays inside the process's
// limit of open files.
constexpr int kFilesHeldOpen = 256;

zip_source_t* sourceByName(zip_t* archive, const QString& filePath) {
    zip_source_t* source = zip_source_file(archive, QFile::encodeName(filePath).constData(), 0, -1);
    if (!source) throw FileSystemError::reading(filePath);
    return source;
}

// A file held open is packed as it was when listed, even when another writer replaces it by
// renaming or removes it meanwhile; one already gone is no longer part of the folder: none.
zip_source_t* sourceHeldOpen(zip_t* archive, const QString& filePath) {
    FILE* file = std::fopen(QFile::encodeName(filePath).constData(), "rbe");
    if (!file) {
        if (errno == ENOENT) return nullptr;
        throw FileSystemError::reading(filePath);
    }
    zip_source_t* source = zip_source_filep(archive, file, 0, -1);
    if (!source) {
        std::fclose(file);
        throw FileSystemError::reading(filePath);
    }
    return source;
}

void addFile(zip_t* archive, const QString& filePath, const QString& entryName, const QString& archivePath,
             bool holdOpen) {
    zip_source_t* source = holdOpen ? sourceHeldOpen(archive, filePath) : sourceByName(archive, filePath);
    if (!source) return;
    const zip_int64_t index = zip_file_add(archive, entryName.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        throw FileSystemError::writing(archivePath);
    }
    if (zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                         unixAttributes(S_IFREG | 0644)) != 0)
        throw FileSystemError::writing(archivePath);
}

// ---- Unpacking ---------------------------------------------------------------------------

struct Entry {
    zip_uint64_t index = 0;
    QString relativePath; // clean, relative, inside the destination
    bool isDirectory = false;
    zip_uint64_t declaredBytes = 0;
};

[[noreturn]] void refuse() { throw VistrelError::invalidArchive(); }

// libzip opens on first use (cmake/LazyLibraries.cmake): a missing one is said in plain words.
void requireLibrary() {
    if (const std::optional<std::string> missing = libraryUnavailableMessage(LibraryUse::archives))
        throw UserFacingError(QString::fromStdString(*missing));
}

// The entry's path below the destination, or nothing when it would lead elsewhere.
std::optional<QString> safeRelativePath(const QString& name) {
    if (name.isEmpty() || name.startsWith(u'/')) return std::nullopt;
    const QStringList parts = name.split(u'/', Qt::SkipEmptyParts);
    for (const QString& part : parts)
        if (part == u"..") return std::nullopt;
    const QString clean = QDir::cleanPath(parts.join(u'/'));
    if (clean.isEmpty() || clean == u".") return std::nullopt;
    return clean;
}

// Refuses a path that two entries claim in different ways: a file where another entry needs a
// folder, or the same file twice.
class PathClaims {
public:
    void claim(const QString& relativePath, bool isDirectory) {
        for (qsizetype slash = relativePath.indexOf(u'/'); slash >= 0; slash = relativePath.indexOf(u'/', slash + 1))
            claimFolder(relativePath.left(slash));
        if (isDirectory) return claimFolder(relativePath);
        if (files_.contains(relativePath) || folders_.contains(relativePath)) refuse();
        files_.insert(relativePath);
    }

private:
    void claimFolder(const QString& path) {
        if (files_.contains(path)) refuse();
        folders_.insert(path);
    }

    QSet<QString> files_;
    QSet<QString> folders_;
};

std::vector<Entry> checkedEntries(zip_t* archive, std::uint64_t maxUnpackedBytes) {
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count < 0) refuse();
    std::vector<Entry> entries;
    entries.reserve(static_cast<std::size_t>(count));
    PathClaims claims;
    zip_uint64_t totalBytes = 0;
    for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(count); ++index) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME) ||
            !(stat.valid & ZIP_STAT_SIZE))
            refuse();
        if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE) refuse();

        const QString name = QString::fromUtf8(stat.name);
        const std::optional<QString> relativePath = safeRelativePath(name);
        if (!relativePath) refuse();

        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) refuse();
        const mode_t type = system == ZIP_OPSYS_UNIX ? ((attributes >> 16) & S_IFMT) : 0;
        if (type == S_IFLNK) throw VistrelError::archiveHoldsLink(name);
        if (type != 0 && type != S_IFREG && type != S_IFDIR) refuse(); // devices, pipes, sockets

        const bool isDirectory = name.endsWith(u'/') || type == S_IFDIR;
        if (isDirectory && stat.size != 0) refuse();
        if (stat.size > maxUnpackedBytes - totalBytes) refuse();
        totalBytes += stat.size;
        claims.claim(*relativePath, isDirectory);
        entries.push_back({index, *relativePath, isDirectory, stat.size});
    }
    return entries;
}

void makeFolder(const QString& path) {
    if (!QFileInfo(path).isDir() && !QDir().mkpath(path)) throw FileSystemError::writing(path);
}

void extractFile(zip_t* archive, const Entry& entry, const QString& path) {
    makeFolder(QFileInfo(path).absolutePath());
    QFile out(path);
    // Exclusive creation: nothing already in the destination is replaced or written through.
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) throw FileSystemError::writing(path);
    const EntryHandle in(zip_fopen_index(archive, entry.index, 0));
    if (!in) refuse();
    std::vector<char> buffer(kReadChunkBytes);
    zip_uint64_t written = 0;
    for (;;) {
        const zip_int64_t read = zip_fread(in.get(), buffer.data(), buffer.size());
        if (read < 0) refuse(); // damaged data or a checksum that does not match
        if (read == 0) break;
        written += static_cast<zip_uint64_t>(read);
        if (written > entry.declaredBytes) refuse();
        if (out.write(buffer.data(), read) != read) throw FileSystemError::writing(path);
    }
    if (written != entry.declaredBytes) refuse();
    if (!out.flush()) throw FileSystemError::writing(path);
}

} // namespace

void LibzipArchiveTool::pack(const QString& folderPath, const QString& archivePath,
                             const QSet<QString>& leftOut) const {
    requireLibrary();
    const QFileInfo folder(folderPath);
    if (!folder.isDir()) throw FileSystemError::reading(folderPath);

    int errorCode = 0;
    ArchiveHandle archive(zip_open(QFile::encodeName(archivePath).constData(), ZIP_CREATE | ZIP_TRUNCATE, &errorCode));
    if (!archive) throw FileSystemError::writing(archivePath);

    const QString top = folder.fileName();
    const QDir base(folder.absoluteFilePath());
    addDirectory(archive.get(), top + u'/', archivePath);
    int filesAdded = 0;
    QDirIterator items(folder.absoluteFilePath(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
    while (items.hasNext()) {
        const QString path = items.next();
        const QFileInfo item = items.fileInfo();
        const QString relative = base.relativeFilePath(path);
        const QString entryName = top + u'/' + relative;
        if (PartialFile::isAnyPartialName(item.fileName())) continue;
        if (!leftOut.isEmpty() && leftOut.contains(relative.section(u'/', 0, 0))) continue;
        // A link to a file packs the file it names, so the archive stands alone; links to
        // folders (which could loop) and special files are left out.
        if (item.isSymLink() && !item.isFile()) continue;
        if (item.isDir() && !item.isSymLink())
            addDirectory(archive.get(), entryName + u'/', archivePath);
        else if (item.isFile())
            addFile(archive.get(), path, entryName, archivePath, filesAdded++ < kFilesHeldOpen);
    }
    // zip_close writes the whole archive to a temporary file and renames it into place, so a
    // failure leaves any earlier file at `archivePath` untouched.
    if (zip_close(archive.get()) != 0) throw FileSystemError::writing(archivePath);
    archive.release(); // closed: nothing left to discard
}

void LibzipArchiveTool::unpack(const QString& archivePath, const QString& destinationPath) const {
    requireLibrary();
    if (!QFileInfo(archivePath).isFile()) throw FileSystemError::reading(archivePath);
    int errorCode = 0;
    const ArchiveHandle archive(
        zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &errorCode));
    if (!archive) {
        if (errorCode == ZIP_ER_OPEN || errorCode == ZIP_ER_READ || errorCode == ZIP_ER_NOENT)
            throw FileSystemError::reading(archivePath);
        refuse();
    }
    if (!QFileInfo(destinationPath).isDir()) throw FileSystemError::writing(destinationPath);

    const std::vector<Entry> entries = checkedEntries(archive.get(), maxUnpackedBytes_);
    const QString root = QDir::cleanPath(QFileInfo(destinationPath).absoluteFilePath());
    for (const Entry& entry : entries) {
        const QString path = root + u'/' + entry.relativePath;
        if (entry.isDirectory)
            makeFolder(path);
        else
            extractFile(archive.get(), entry, path);
    }
}

} // namespace vistrel
