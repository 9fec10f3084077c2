#include "VistrelCore/support/FileSystemError.h"

#include "VistrelCore/support/FileFailureText.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

namespace vistrel {
namespace {

QString nameOf(const QString& path) { return QFileInfo(path).fileName(); }

QString folderNameOf(const QString& path) { return QFileInfo(QFileInfo(path).absolutePath()).fileName(); }

bool existsOrDangles(const QFileInfo& info) { return info.exists() || info.isSymLink(); }

// A sentence marked with QT_TRANSLATE_NOOP, in the interface's language.
QString text(const char* english) { return QCoreApplication::translate("FileSystemError", english); }

} // namespace

FileSystemError FileSystemError::reading(const QString& path) {
    const QFileInfo info(path);
    const QString name = nameOf(path);
    if (!existsOrDangles(info))
        return {Kind::noSuchFile, path,
                text(QT_TRANSLATE_NOOP("FileSystemError", "The file “%1” couldn’t be opened because there is no such file.")).arg(name)};
    if (!info.isReadable())
        return {Kind::noPermission, path,
                text(QT_TRANSLATE_NOOP("FileSystemError", "The file “%1” couldn’t be opened because you don’t have permission to view it."))
                    .arg(name)};
    return {Kind::other, path, text(QT_TRANSLATE_NOOP("FileSystemError", "The file “%1” couldn’t be opened.")).arg(name)};
}

FileSystemError FileSystemError::writing(const QString& path, int errorNumber) {
    const QFileInfo info(path);
    const QFileInfo folder(info.absolutePath());
    const QString name = nameOf(path);
    // Our words for the error; the system's own text is kept for the log.
    const QString systemReason = errorNumber != 0 ? errorReason(errorNumber) : QString();
    if (!folder.isDir())
        return {Kind::noSuchFile, path,
                text(QT_TRANSLATE_NOOP("FileSystemError", "The file “%1” couldn’t be saved because the folder “%2” doesn’t exist."))
                    .arg(name, folderNameOf(path)),
                systemReason};
    if (!folder.isWritable() || (info.exists() && !info.isWritable()))
        return {Kind::noPermission, path,
                text(QT_TRANSLATE_NOOP("FileSystemError", "You don’t have permission to save the file “%1” in the folder “%2”."))
                    .arg(name, folderNameOf(path)),
                systemReason};
    if (errorNumber != 0)
        return {errorNumber == EROFS ? Kind::noPermission : Kind::other, path,
                fileFailureText(QStringLiteral("Saving"), path, systemReason), systemReason};
    return {Kind::other, path, text(QT_TRANSLATE_NOOP("FileSystemError", "The file “%1” couldn’t be saved.")).arg(name)};
}

QString FileSystemError::reason() const {
    if (!systemReason_.isEmpty()) return systemReason_;
    QString text = description();
    if (text.endsWith(u'.')) text.chop(1);
    return text;
}

FileSystemError FileSystemError::copying(const QString& source, const QString& destination) {
    if (!existsOrDangles(QFileInfo(source))) return reading(source);
    if (existsOrDangles(QFileInfo(destination))) return alreadyExists(destination);
    const FileSystemError cause = writing(destination);
    if (cause.kind() != Kind::other) return cause;
    return {Kind::other, source,
            text(QT_TRANSLATE_NOOP("FileSystemError", "“%1” couldn’t be copied to “%2”.")).arg(nameOf(source), folderNameOf(destination))};
}

FileSystemError FileSystemError::moving(const QString& source, const QString& destination) {
    if (!existsOrDangles(QFileInfo(source))) return reading(source);
    if (existsOrDangles(QFileInfo(destination))) return alreadyExists(destination);
    const FileSystemError cause = writing(destination);
    if (cause.kind() != Kind::other) return cause;
    return {Kind::other, source,
            text(QT_TRANSLATE_NOOP("FileSystemError", "“%1” couldn’t be moved to “%2”.")).arg(nameOf(source), folderNameOf(destination))};
}

FileSystemError FileSystemError::listing(const QString& folderPath) {
    const QFileInfo info(folderPath);
    const QString name = nameOf(folderPath);
    if (!existsOrDangles(info))
        return {Kind::noSuchFile, folderPath, text(QT_TRANSLATE_NOOP("FileSystemError", "The folder “%1” doesn’t exist.")).arg(name)};
    if (info.isDir() && !info.isReadable())
        return {Kind::noPermission, folderPath,
                text(QT_TRANSLATE_NOOP("FileSystemError", "The folder “%1” couldn’t be opened because you don’t have permission to see its contents."))
                    .arg(name)};
    return {Kind::other, folderPath, text(QT_TRANSLATE_NOOP("FileSystemError", "The folder “%1” couldn’t be opened.")).arg(name)};
}

FileSystemError FileSystemError::alreadyExists(const QString& path) {
    return {Kind::fileExists, path,
            text(QT_TRANSLATE_NOOP("FileSystemError", "“%1” couldn’t be created because an item with the same name already exists."))
                .arg(nameOf(path))};
}

FileSystemError FileSystemError::notRegularFile(const QString& path) {
    return {Kind::other, path,
            text(QT_TRANSLATE_NOOP("FileSystemError", "The file “%1” couldn’t be opened because it isn’t a regular file.")).arg(nameOf(path))};
}

FileSystemError FileSystemError::tooLarge(const QString& path) {
    return {Kind::other, path, text(QT_TRANSLATE_NOOP("FileSystemError", "The file “%1” couldn’t be opened because it is too large.")).arg(nameOf(path))};
}

FileSystemError FileSystemError::notReplaceable(const QString& path) {
    return {Kind::other, path,
            text(QT_TRANSLATE_NOOP("FileSystemError", "“%1” isn’t a regular file, so Vistrel won’t replace it.")).arg(nameOf(path))};
}

} // namespace vistrel
