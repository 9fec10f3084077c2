#include "Vistrel/platform/linux/DesktopEntryFiles.h"

#include "VistrelCore/support/FileOperations.h"
#include "VistrelCore/support/FileSystemError.h"

#include <QDirIterator>
#include <QSet>

namespace vistrel::DesktopEntryFiles {

QHash<QString, QString> parse(const QByteArray& bytes) {
    QHash<QString, QString> values;
    bool inGroup = false;
    for (const QByteArray& raw : bytes.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        if (line.startsWith(u'[')) {
            inGroup = line == u"[Desktop Entry]";
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (!inGroup || equals <= 0) continue;
        const QString key = line.left(equals).trimmed();
        if (!values.contains(key)) values.insert(key, line.mid(equals + 1).trimmed());
    }
    return values;
}

QHash<QString, QString> read(const QString& path) {
    try {
        return parse(FileOperations::readFile(path, kMaxEntryBytes));
    } catch (const FileSystemError&) {
        return {};
    }
}

void forEach(const QStringList& dataFolders,
             const std::function<void(const QString& id, const QHash<QString, QString>& keys)>& visit) {
    QSet<QString> seen;
    for (const QString& folder : dataFolders) {
        const QString root = folder + QStringLiteral("/applications");
        QDirIterator files(root, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            const QString id = path.mid(root.size() + 1).chopped(8).replace(u'/', u'-');
            if (seen.contains(id)) continue;
            seen.insert(id);
            visit(id, read(path));
        }
    }
}

} // namespace vistrel::DesktopEntryFiles
