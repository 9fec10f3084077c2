#include "Vistrel/hub/ProjectTrash.h"

#include "Vistrel/editor/sync/TrashLocation.h"
#include "VistrelCore/project/ProjectStore.h"
#include "VistrelCore/support/FileSystemError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>

namespace vistrel::ProjectTrash {

namespace {

const QString kInfoSuffix = QStringLiteral(".trashinfo");
// Local time without a zone, as the trash's rules write it.
const QString kDateFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss");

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
        if (info.write(text) != text.size()) {
            info.remove();
            throw FileSystemError::writing(info.fileName());
        }
        return candidate;
    }
}

std::optional<Entry> readEntry(const QString& infoPath) {
    QFile info(infoPath);
    if (!info.open(QIODevice::ReadOnly | QIODevice::Text)) return std::nullopt;
    QString original;
    QDateTime deletedAt;
    for (const QByteArray& line : info.readAll().split('\n')) {
        if (line.startsWith("Path=")) original = QUrl::fromPercentEncoding(line.mid(5).trimmed());
        else if (line.startsWith("DeletionDate="))
            deletedAt = QDateTime::fromString(QString::fromUtf8(line.mid(13).trimmed()), Qt::ISODate);
    }
    if (original.isEmpty() || !QDir::isAbsolutePath(original)) return std::nullopt;
    QString name = QFileInfo(infoPath).fileName();
    name.chop(kInfoSuffix.size());
    return Entry{filesFolder() + u'/' + name, infoPath, QDir::cleanPath(original), deletedAt};
}

} // namespace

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
        return Entry{trashed, infoPath, original, QDateTime::fromString(deletedAt.toString(kDateFormat), Qt::ISODate)};
    QFile::remove(infoPath);
    // Another file system: its own trash folder, which Qt finds and fills.
    QString elsewhere;
    if (!QFile::moveToTrash(original, &elsewhere)) throw FileSystemError::moving(original, trashed);
    const QFileInfo moved(elsewhere);
    return Entry{elsewhere, moved.dir().absoluteFilePath(QStringLiteral("../info/") + moved.fileName() + kInfoSuffix),
                 original, deletedAt};
}

std::vector<Entry> trashedPackages() {
    std::vector<Entry> entries;
    const QStringList infos = QDir(infoFolder()).entryList({QStringLiteral("*.") + ProjectStore::packageExtension + kInfoSuffix},
                                                           QDir::Files | QDir::Hidden);
    for (const QString& name : infos) {
        std::optional<Entry> entry = readEntry(infoFolder() + u'/' + name);
        if (entry && QFileInfo(entry->trashedPath).isDir()) entries.push_back(std::move(*entry));
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.deletedAt > b.deletedAt; });
    return entries;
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
