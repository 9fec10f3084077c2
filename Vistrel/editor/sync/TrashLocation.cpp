#include "Vistrel/editor/sync/TrashLocation.h"

#include <QDir>

#include <unistd.h>

namespace vistrel {
QString userTrashFolder() {
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (dataHome.isEmpty() || !QDir::isAbsolutePath(dataHome)) dataHome = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir::cleanPath(dataHome + QStringLiteral("/Trash"));
}

bool isInTrash(const QString& absolutePath) {
    const QString path = QDir::cleanPath(absolutePath) + u'/';
    if (path.startsWith(userTrashFolder() + u'/')) return true;
    if (path.contains(QStringLiteral("/.Trash/"))) return true;
    return path.contains(QStringLiteral("/.Trash-%1/").arg(::getuid()));
}

} // namespace vistrel
