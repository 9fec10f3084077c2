#include "VistrelCore/support/StoreFile.h"

#include "VistrelCore/support/FileOperations.h"
#include "VistrelCore/support/FileSystemError.h"
#include "VistrelCore/support/JsonCoding.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vistrel::StoreFile {
namespace {

QString corruptPrefix(const QString& path) {
    return QFileInfo(path).fileName() + QStringLiteral(".corrupt-");
}

} // namespace

ReadResult read(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) return {};
    try {
        return {ReadResult::Status::read, FileOperations::readFile(path), {}};
    } catch (const FileSystemError& error) {
        return {ReadResult::Status::unreadable, {}, error.description()};
    }
}

void writeAtomically(const QString& path, const QByteArray& data) {
    FileOperations::createFolders(QFileInfo(path).absolutePath());
    FileOperations::writeFileAtomically(path, data);
}

void writeJsonAtomically(const QString& path, const QJsonValue& value) {
    const std::optional<QByteArray> data = JsonCoding::encode(value);
    if (!data)
        throw FileSystemError(QStringLiteral("Couldn't save “%1”: it holds a number that isn't finite.")
                                  .arg(QFileInfo(path).fileName()));
    writeAtomically(path, *data);
}

bool tryWriteAtomically(const QString& path, const QByteArray& data) {
    try {
        writeAtomically(path, data);
        return true;
    } catch (const FileSystemError&) {
        return false;
    }
}

QString backupPath(const QString& path) {
    // QDateTime formats with the C locale, so the stamp has ASCII digits everywhere.
    return path + QStringLiteral(".corrupt-") +
           QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
}

bool backUpCurrentFile(const QString& path) {
    const ReadResult file = read(path);
    if (file.status != ReadResult::Status::read) return false;
    return keepBackup(path, file.data);
}

bool keepBackup(const QString& path, const QByteArray& data) {
    const QDir folder = QFileInfo(path).absoluteDir();
    const QStringList backups = folder.entryList({corruptPrefix(path) + u'*'}, QDir::Files | QDir::Hidden);
    for (const QString& name : backups) {
        const ReadResult backup = read(folder.filePath(name));
        if (backup.status == ReadResult::Status::read && backup.data == data) return true;
    }
    const QString target = backupPath(path);
    if (QFileInfo::exists(target)) return false;
    return tryWriteAtomically(target, data);
}

} // namespace vistrel::StoreFile
