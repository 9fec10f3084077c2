#include "Render/audio/AudioFileInstall.h"

#include "VistrelCore/support/FileSystemError.h"
#include "VistrelCore/support/TolerantDecoding.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace vistrel::AudioFileInstall {

void makeFolder(const QString& path) {
    if (QFileInfo(path).isDir()) return;
    if (!QDir().mkpath(path))
        throw FileSystemError(
            QStringLiteral("The folder “%1” couldn’t be created.").arg(QDir::toNativeSeparators(path)));
}

QString temporaryPath(const QString& folder, const QString& stem) {
    return folder + QStringLiteral("/.") + stem + uuidText(QUuid::createUuid()) + QStringLiteral(".caf");
}

void install(const QString& temporary, const QString& target) {
    // rename(2) replaces an existing target in one step, and moves when there is none.
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target).constData()) == 0)
        return;
    const QString reason = QString::fromLocal8Bit(std::strerror(errno));
    removeQuietly(temporary);
    throw FileSystemError(
        QStringLiteral("The file “%1” couldn’t be saved: %2").arg(QDir::toNativeSeparators(target), reason));
}

void removeQuietly(const QString& path) {
    QFile::remove(path);
}

} // namespace vistrel::AudioFileInstall
