#pragma once

// A small file system of a test's own: a tmpfs mounted at a fresh folder, which fill() then fills
// to the last byte, so that the next write fails as on a full disk (ENOSPC). Mounting needs the
// right to (root); where it is missing, isMounted() is false and the test skips. Unmounted, with
// what is in it, when the object goes.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cerrno>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace vistrel::testing {

class FullDisk {
public:
    explicit FullDisk(qint64 bytes = qint64(4) << 20) {
        if (!folder_.isValid()) return;
        const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
        mounted_ = ::mount("tmpfs", QFile::encodeName(folder_.path()).constData(), "tmpfs", 0,
                           options.constData()) == 0;
    }
    ~FullDisk() {
        if (mounted_) ::umount2(QFile::encodeName(folder_.path()).constData(), MNT_DETACH);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool isMounted() const { return mounted_; }
    QString path() const { return folder_.path(); }
    QString filePath(const QString& name) const { return QDir(folder_.path()).filePath(name); }

    // Takes every byte left with a hidden filler file.
    void fill() const {
        const int descriptor = ::open(QFile::encodeName(filePath(QStringLiteral(".filler"))).constData(),
                                      O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (descriptor < 0) return;
        const QByteArray block(4096, 'f');
        for (qsizetype size = block.size(); size > 0; size /= 2)
            while (::write(descriptor, block.constData(), size_t(size)) == size) {}
        ::close(descriptor);
    }

    // Gives the space back.
    void empty() const { QFile::remove(filePath(QStringLiteral(".filler"))); }

    // The entries of `folder` but the filler: what a failed write must leave as it found.
    static QStringList entries(const QString& folder) {
        QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                                   QDir::Name);
        names.removeAll(QStringLiteral(".filler"));
        return names;
    }

private:
    QTemporaryDir folder_;
    bool mounted_ = false;
};

} // namespace vistrel::testing
