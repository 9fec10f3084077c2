#include "VistrelCore/organize/OrganizeHasher.h"

#include "VistrelCore/support/FileOperations.h"
#include "VistrelCore/support/FileSystemError.h"

#include <QFile>
#include <QFileInfo>

#include <limits>
#include <memory>

namespace vistrel {

void OrganizeHasher::combine(QByteArrayView bytes) {
    for (const char c : bytes) {
        value_ ^= std::uint8_t(c);
        value_ *= kPrime;
    }
}

void OrganizeHasher::combine(const QString& text) {
    combine(QByteArrayView(text.toUtf8()));
    combine(QByteArrayView("\0", 1));
}

QString OrganizeHasher::hex() const { return QStringLiteral("%1").arg(value_, 16, 16, QLatin1Char('0')); }

std::optional<QString> OrganizeHasher::contentHash(const QString& path, qint64 maxBytes) {
    // Any size of regular file: only its first `maxBytes` are read. A pipe or a device is no
    // content of a package.
    std::unique_ptr<QFile> opened;
    try {
        opened = FileOperations::openRegularFile(path, std::numeric_limits<qint64>::max());
    } catch (const FileSystemError&) {
        return std::nullopt;
    }
    QFile& file = *opened;
    constexpr qint64 kChunk = 1 << 20;
    OrganizeHasher hasher;
    qint64 total = 0;
    while (total < maxBytes) {
        const QByteArray chunk = file.read(kChunk);
        if (chunk.isEmpty()) break;
        hasher.combine(QByteArrayView(chunk));
        total += chunk.size();
    }
    hasher.combine(QString::number(total));
    return hasher.hex();
}

QString OrganizeHasher::fileStamp(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) return QStringLiteral("-1-0");
    const QDateTime modified = info.lastModified();
    return QString::number(info.size()) + u'-' + QString::number(modified.isValid() ? modified.toMSecsSinceEpoch() : 0);
}

QString OrganizeHasher::stamp(const QStringList& paths) {
    QStringList parts;
    for (const QString& path : paths) parts << fileStamp(path);
    return parts.join(u'|');
}

} // namespace vistrel
