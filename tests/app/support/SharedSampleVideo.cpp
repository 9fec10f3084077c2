#include "tests/app/support/SharedSampleVideo.h"

#include "Render/sample/SampleVideo.h"
#include "support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <stdexcept>
#include <unistd.h>

namespace vistrel {
namespace {

QString sharedFolder() {
    const QString folder = testpaths::build(u"/tests/shared-sample");
    QDir().mkpath(folder);
    return folder;
}

QFileInfo program() {
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget());
}

// One name per build of this program: its size and the time it was linked.
QString sharedCopy() {
    const QFileInfo linked = program();
    return QDir(sharedFolder())
        .filePath(QStringLiteral("%1-%2-%3.mov")
                      .arg(linked.fileName())
                      .arg(linked.size())
                      .arg(linked.lastModified().toMSecsSinceEpoch()));
}

// The copies earlier builds of this program left.
void removeEarlierCopies(const QString& kept) {
    QDir folder(sharedFolder());
    for (const QString& name : folder.entryList({program().fileName() + QStringLiteral("-*.mov")}, QDir::Files))
        if (folder.filePath(name) != kept) folder.remove(name);
}

} // namespace

void writeSharedSampleVideo(const QString& path) {
    const QString shared = sharedCopy();
    if (!QFileInfo::exists(shared)) {
        // Rendered beside it and renamed into place, so a process beside this one copies either
        // nothing or the whole file.
        const QString rendering =
            QDir(sharedFolder()).filePath(QStringLiteral("rendering-%1-%2").arg(::getpid()).arg(QFileInfo(shared).fileName()));
        writeSampleVideo(rendering);
        if (std::rename(QFile::encodeName(rendering).constData(), QFile::encodeName(shared).constData()) != 0)
            throw std::runtime_error("the shared sample video could not be put in place");
        removeEarlierCopies(shared);
    }
    QFile::remove(path);
    if (!QFile::copy(shared, path)) throw std::runtime_error("the shared sample video could not be copied");
}

} // namespace vistrel
