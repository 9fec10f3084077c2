#include "VistrelCore/support/PackageFileResolver.h"

#include <QDir>
#include <QFileInfo>

namespace vistrel {
namespace {

bool isSinglePathComponent(const QString& name) {
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') &&
           !name.contains(QChar(0));
}

} // namespace

std::optional<QString> resolvePackageFile(const QString& packageDir, const QString& reference) {
    if (reference.startsWith(u'/')) {
        if (reference.contains(QChar(0))) return std::nullopt;
        const QFileInfo file(reference);
        if (!file.isFile()) return std::nullopt;
        return QDir::cleanPath(reference);
    }
    if (packageDir.isEmpty() || !isSinglePathComponent(reference)) return std::nullopt;
    return QDir::cleanPath(packageDir + u'/' + reference);
}

} // namespace vistrel
