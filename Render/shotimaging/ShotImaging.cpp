#include "Render/shotimaging/ShotImaging.h"

#include "VistrelCore/support/FileOperations.h"
#include "VistrelCore/support/FileSystemError.h"
#include "VistrelCore/support/PackageFileResolver.h"

#include <QFile>
#include <QImageReader>

#include <memory>

namespace vistrel::ShotImaging {

namespace {

// A picture file larger than this is not read (a pipe or a device is not read at all).
constexpr qint64 kMaxImageFileBytes = qint64(1) << 28;

// Decoding allocates at most this many megabytes for one image.
constexpr int kAllocationLimitMiB = int((kMaxImagePixels * 4) >> 20);

} // namespace

std::optional<QString> fileURL(const QString& relativePath, const QString& folder) {
    return fileInsideFolder(relativePath, folder);
}

std::optional<QImage> loadImage(const QString& path) {
    std::unique_ptr<QFile> file;
    try {
        file = FileOperations::openRegularFile(path, kMaxImageFileBytes);
    } catch (const FileSystemError&) {
        return std::nullopt;
    }
    QImageReader reader(file.get());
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
