#include "Vistrel/editor/sync/FolderBookmark.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vistrel {

FolderBookmark::FolderBookmark(const QString& folderPath) {
    descriptor_ = ::open(QFile::encodeName(folderPath).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

FolderBookmark::~FolderBookmark() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

std::optional<QString> FolderBookmark::resolve() const {
    if (descriptor_ < 0) return std::nullopt;
    struct stat held {};
    if (::fstat(descriptor_, &held) != 0 || held.st_nlink == 0) return std::nullopt; // deleted
    const QString path = QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(descriptor_)).symLinkTarget();
    if (path.isEmpty()) return std::nullopt;
    // The path must still lead to the held folder (a deleted one reads "… (deleted)").
    struct stat found {};
    if (::stat(QFile::encodeName(path).constData(), &found) != 0) return std::nullopt;
    if (found.st_dev != held.st_dev || found.st_ino != held.st_ino) return std::nullopt;
    return path;
}

} // namespace vistrel
