#include "Vistrel/library/ProjectTrash.h"

#include "Vistrel/editor/sync/TrashLocation.h"
#include "VistrelCore/project/ProjectPackage.h"
#include "VistrelCore/project/ProjectStore.h"
#include "VistrelCore/shots/ShotStore.h"
#include "VistrelCore/support/FileOperations.h"
#include "VistrelCore/support/FileSystemError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStorageInfo>
#include <QUrl>

#include <cerrno>

#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

namespace vistrel::ProjectTrash {

namespace {

const QString kInfoSuffix = QStringLiteral(".trashinfo");
// Local time without a zone, as the trash's rules write it.
const QString kDateFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss");
// An info file holds two short lines; anything much larger is not one.
constexpr qint64 kMaxInfoBytes = 64 * 1024;

QString filesFolder() { return userTrashFolder() + QStringLiteral("/files"); }
QString infoFolder() { return userTrashFolder() + QStringLiteral("/info"); }

// Reserves a name in the trash by creating its info file exclusively, as the trash's rules ask,
// so two programs trashing items of one name at once never collide.
QString reserveName(const QString& fileName, const QString& originalPath, const QDateTime& deletedAt) {
    const QFileInfo name(fileName);
    for (int attempt = 1;; ++attempt) {
        const QString candidate = attempt == 1 ? fileName
                                               : QStringLiteral("%1.%2%3").arg(name.completeBaseName()).arg(attempt).arg(
                                                     name.suffix().isEmpty() ? QString() : u'.' + name.suffix());
        if (QFileInfo::exists(filesFolder() + u'/' + candidate)) continue;
        QFile info(infoFolder() + u'/' + candidate + kInfoSuffix);
        if (!info.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (info.exists()) continue;
            throw FileSystemError::writing(info.fileName());
        }
        const QByteArray text = "[Trash Info]\nPath=" + QUrl::toPercentEncoding(originalPath, "/") +
                                "\nDeletionDate=" + deletedAt.toString(kDateFormat).toUtf8() + "\n";
        // The record is small enough to stay in the file's buffer: only the flush meets a full
        // disk, and an item trashed with an empty record is listed by no Trash.
        if (info.write(text) != text.size() || !info.flush()) {
            const int error = errno;
            // Removed by name: a file whose flush failed keeps the error and refuses remove().
            info.close();
            QFile::remove(info.fileName());
            throw FileSystemError::writing(info.fileName(), error);
        }
        return candidate;
    }
}

// A trash folder and the folder its relative "Path=" lines start from: the file system's root
// for the user's trash, the volume's top folder for a volume's.
struct TrashFolder {
    QString path;
    QString topDir;
};

// The title a trashed package shows: what its project or shot says, else the folder's name.
QString titleOf(const QString& trashedPath, const QString& originalPath) {
    try {
        const QString title = trashedPath.endsWith(u'.' + ShotPackage::extension)
                                  ? ShotStore::read(ShotPackage(trashedPath)).title
                                  : ProjectPackage(trashedPath).load().displayTitle();
        if (!title.trimmed().isEmpty()) return title;
    } catch (const std::exception&) {
    }
    return QFileInfo(originalPath).completeBaseName();
}

std::optional<Entry> readEntry(const QString& infoPath, const TrashFolder& trash) {
    QByteArray text;
    try {
        text = FileOperations::readFile(infoPath, kMaxInfoBytes);
    } catch (const FileSystemError&) {
        return std::nullopt;
    }
    QString original;
    QDateTime deletedAt;
    for (const QByteArray& line : text.split('\n')) {
        if (line.startsWith("Path=")) original = QUrl::fromPercentEncoding(line.mid(5).trimmed());
        else if (line.startsWith("DeletionDate="))
            deletedAt = QDateTime::fromString(QString::fromUtf8(line.mid(13).trimmed()), Qt::ISODate);
    }
    if (original.isEmpty()) return std::nullopt;
    // A volume's trash may name the place relative to the volume's top folder.
    if (!QDir::isAbsolutePath(original)) {
        if (trash.topDir.isEmpty()) return std::nullopt;
        original = trash.topDir + u'/' + original;
    }
    original = QDir::cleanPath(original);
    // ".." may not lead the item out of the volume it was trashed from.
    if (!trash.topDir.isEmpty() && trash.topDir != QStringLiteral("/") && !original.startsWith(trash.topDir + u'/'))
        return std::nullopt;
    QString name = QFileInfo(infoPath).fileName();
    name.chop(kInfoSuffix.size());
    const QString trashed = trash.path + QStringLiteral("/files/") + name;
    return Entry{trashed, infoPath, original, deletedAt, {}};
}

// The trash folders of the volume at `root` that the trash's rules allow: "$root/.Trash/$uid"
// when "$root/.Trash" is a real folder with the sticky bit, and "$root/.Trash-$uid".
std::vector<TrashFolder> volumeTrashes(const QString& root) {
    const QString top = QDir::cleanPath(root);
    const QString prefix = top == QStringLiteral("/") ? QString() : top;
    const QString uid = QString::number(::getuid());
    std::vector<TrashFolder> folders;
    const QString shared = prefix + QStringLiteral("/.Trash");
    struct stat status {};
    if (::lstat(QFile::encodeName(shared).constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
        (status.st_mode & S_ISVTX))
        folders.push_back({shared + u'/' + uid, top});
    folders.push_back({prefix + QStringLiteral("/.Trash-") + uid, top});
    return folders;
}

} // namespace

std::vector<Entry> trashedPackages() {
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady()) roots.append(volume.rootPath());
    return trashedPackages(roots);
}

std::vector<Entry> trashedPackages(const QStringList& volumeRoots) {
    std::vector<TrashFolder> trashes{{userTrashFolder(), {}}};
    QSet<QString> seen{QDir::cleanPath(userTrashFolder())};
    for (const QString& root : volumeRoots)
        for (TrashFolder& trash : volumeTrashes(root))
            if (!seen.contains(trash.path) && QFileInfo(trash.path + QStringLiteral("/info")).isDir()) {
                seen.insert(trash.path);
                trashes.push_back(std::move(trash));
            }
    std::vector<Entry> entries;
    const QStringList pattern{QStringLiteral("*.") + ProjectStore::packageExtension + kInfoSuffix,
                              QStringLiteral("*.") + ShotPackage::extension + kInfoSuffix};
    for (const TrashFolder& trash : trashes) {
        const QString info = trash.path + QStringLiteral("/info");
        for (const QString& name : QDir(info).entryList(pattern, QDir::Files | QDir::Hidden)) {
            std::optional<Entry> entry = readEntry(info + u'/' + name, trash);
            if (!entry || !QFileInfo(entry->trashedPath).isDir()) continue;
            entry->title = titleOf(entry->trashedPath, entry->originalPath);
            entries.push_back(std::move(*entry));
        }
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.deletedAt > b.deletedAt; });
    return entries;
}

Entry moveToTrash(const QString& path) {
    const QFileInfo item(path);
    if (!item.exists() && !item.isSymLink()) throw FileSystemError::reading(path);
    const QString original = QDir::cleanPath(item.absoluteFilePath());
    QDir().mkpath(filesFolder());
    QDir().mkpath(infoFolder());
    const QDateTime deletedAt = QDateTime::currentDateTime();
    const QString name = reserveName(item.fileName(), original, deletedAt);
    const QString infoPath = infoFolder() + u'/' + name + kInfoSuffix;
    const QString trashed = filesFolder() + u'/' + name;
    if (QDir().rename(original, trashed))
        return Entry{trashed, infoPath, original, QDateTime::fromString(deletedAt.toString(kDateFormat), Qt::ISODate),
                     titleOf(trashed, original)};
    QFile::remove(infoPath);
    // Another file system: its own trash folder, which Qt finds and fills.
    QString elsewhere;
    if (!QFile::moveToTrash(original, &elsewhere)) throw FileSystemError::moving(original, trashed);
    const QFileInfo moved(elsewhere);
    return Entry{elsewhere, moved.dir().absoluteFilePath(QStringLiteral("../info/") + moved.fileName() + kInfoSuffix),
                 original, deletedAt, titleOf(elsewhere, original)};
}

QString restore(const Entry& entry) {
    const QFileInfo original(entry.originalPath);
    const QString folder = original.absolutePath();
    if (!QDir().mkpath(folder)) throw FileSystemError::writing(folder);
    QString target = entry.originalPath;
    if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
        target = ProjectStore::hasPackageExtension(original.fileName())
                     ? ProjectStore::uniquePackageURL(original.completeBaseName(), folder)
                     : folder + u'/' + original.completeBaseName() + QStringLiteral(" restored.") + original.suffix();
    }
    if (!QDir().rename(entry.trashedPath, target)) throw FileSystemError::moving(entry.trashedPath, target);
    QFile::remove(entry.infoPath);
    return target;
}

} // namespace vistrel::ProjectTrash
