#include "Render/frame/PackageImage.h"

#include "Render/imageops/ImageLimits.h"
#include "VistrelCore/look/BrandStore.h"
#include "VistrelCore/support/FileOperations.h"
#include "VistrelCore/support/FileSystemError.h"
#include "VistrelCore/support/PackageFileResolver.h"

#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <cmath>
#include <memory>

namespace vistrel::PackageImage {

std::optional<QString> resolve(const QString& packageDir, const QString& reference) {
    if (std::optional<QString> inside = resolvePackageFile(packageDir, reference)) return inside;
    if (!reference.startsWith(u'/')) return std::nullopt;
    return BrandStore::inSupportFolder().validLogoPath(reference);
}

std::optional<QImage> load(const QString& packageDir, const QString& reference) {
    const std::optional<QString> path = resolve(packageDir, reference);
    return path ? loadFile(*path) : std::nullopt;
}

std::optional<QImage> loadFile(const QString& path) {
    std::unique_ptr<QFile> file;
    try {
        file = FileOperations::openRegularFile(path, kMaxFileBytes);
    } catch (const FileSystemError&) {
        return std::nullopt;
    }
    QImageReader reader(file.get());
    const QSize size = reader.size();
    if (size.isValid() && std::int64_t(size.width()) * size.height() > kMaxDecodedPixels) {
        const double factor = std::sqrt(double(kMaxDecodedPixels) / (double(size.width()) * size.height()));
        reader.setScaledSize(
            QSize(std::max(1, int(size.width() * factor)), std::max(1, int(size.height() * factor))));
    }
    // A format that declares no size up front is still bounded by the reader's allocation limit.
    QImage image = reader.read();
    if (image.isNull()) return std::nullopt;
    return imageops::toPremultiplied(image);
}

} // namespace vistrel::PackageImage
