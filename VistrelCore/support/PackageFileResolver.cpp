#include "VistrelCore/support/PackageFileResolver.h"

#include <QDir>
#include <QFileInfo>

namespace vistrel {
namespace {

// A loop of links ends the resolving rather than running for ever.
constexpr int kMaxLinkHops = 40;

QString withSlash(const QString& folder) { return folder.endsWith(u'/') ? folder : folder + u'/'; }

} // namespace

bool isSinglePathComponent(const QString& name) {
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') &&
           !name.contains(QChar(0));
}

QString resolvedPath(const QString& path) {
    QString current = QDir::cleanPath(path);
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        const QFileInfo info(current);
        if (info.exists()) return info.canonicalFilePath();
        if (!info.isSymLink()) break;
        current = QDir::cleanPath(info.symLinkTarget());
    }
    // Nothing there yet: resolve the deepest folder above it that exists.
    const QFileInfo info(current);
    if (info.fileName().isEmpty() || info.absolutePath() == current) return current;
    return withSlash(resolvedPath(info.absolutePath())) + info.fileName();
}

std::optional<QString> fileInsideFolder(const QString& relativePath, const QString& folder) {
    if (relativePath.isEmpty() || relativePath.startsWith(u'/') || relativePath.contains(QChar(0)) ||
        folder.isEmpty())
        return std::nullopt;
    const QString inside = withSlash(resolvedPath(folder));
    const QString candidate = resolvedPath(inside + relativePath);
    if (!candidate.startsWith(inside) || candidate.size() == inside.size()) return std::nullopt;
    return candidate;
}

std::optional<QString> resolvePackageFile(const QString& packageDir, const QString& reference) {
    if (packageDir.isEmpty() || reference.contains(QChar(0))) return std::nullopt;
    if (reference.startsWith(u'/')) {
        const QString root = withSlash(resolvedPath(packageDir));
        const QString candidate = resolvedPath(reference);
        if (!candidate.startsWith(root) || !QFileInfo(candidate).isFile()) return std::nullopt;
        return QDir::cleanPath(reference);
    }
    if (!isSinglePathComponent(reference) || !fileInsideFolder(reference, packageDir)) return std::nullopt;
    return QDir::cleanPath(packageDir + u'/' + reference);
}

} // namespace vistrel
