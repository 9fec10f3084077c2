#include "Render/shotimaging/ShotImaging.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace vistrel::ShotImaging {

namespace {

// The path with "." and ".." removed and symbolic links resolved as far as the path exists.
QString resolved(const QString& path) {
    const QString clean = QDir::cleanPath(path);
    const QString canonical = QFileInfo(clean).canonicalFilePath();
    if (!canonical.isEmpty()) return canonical;
    // A file that does not exist yet: resolve the deepest folder above it that does.
    const QFileInfo info(clean);
    if (info.dir().absolutePath() == clean) return clean;
    return QDir(resolved(info.dir().absolutePath())).filePath(info.fileName());
}

// Decoding allocates at most this many megabytes for one image.
constexpr int kAllocationLimitMiB = int((kMaxImagePixels * 4) >> 20);

} // namespace

std::optional<QString> fileURL(const QString& relativePath, const QString& folder) {
    if (relativePath.isEmpty() || relativePath.startsWith(u'/') || relativePath.contains(QChar(0)))
        return std::nullopt;
    const QString base = resolved(folder);
    const QString inside = base.endsWith(u'/') ? base : base + u'/';
    const QString candidate = resolved(inside + relativePath);
    if (!candidate.startsWith(inside) || candidate.size() == inside.size()) return std::nullopt;
    return candidate;
}

std::optional<QImage> loadImage(const QString& path) {
    QImageReader reader(path);
    reader.setAllocationLimit(kAllocationLimitMiB);
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > kMaxImageSide || size.height() > kMaxImageSide ||
                           qint64(size.width()) * size.height() > kMaxImagePixels))
        return std::nullopt;
    QImage image = reader.read();
    if (image.isNull()) return std::nullopt;
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace vistrel::ShotImaging

namespace vistrel::ShotImaging {

std::optional<QSize> pixelSize(const QString& path) {
    QImageReader reader(path);
    const QSize size = reader.size();
    if (!size.isValid()) return std::nullopt;
    return size;
}

QImage downscaled(const QImage& image, int longestSide) {
    if (longestSide < 1 || std::max(image.width(), image.height()) <= longestSide) return image;
    return image.scaled(longestSide, longestSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace vistrel::ShotImaging
