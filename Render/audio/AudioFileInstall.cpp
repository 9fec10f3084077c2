#include "Render/audio/AudioFileInstall.h"

#include "VistrelCore/support/FileOperations.h"
#include "VistrelCore/support/FileSystemError.h"
#include "VistrelCore/support/PartialFile.h"

#include <QFile>

#include <cstdio>

namespace vistrel::AudioFileInstall {

QString temporaryFor(const QString& target) {
    return PartialFile::createBeside(target);
}

void install(const QString& temporary, const QString& target) {
    // rename(2) replaces an existing target in one step, and moves when there is none.
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target).constData()) == 0)
        return;
    FileOperations::removeQuietly(temporary);
    throw FileSystemError::writing(target);
}

} // namespace vistrel::AudioFileInstall
