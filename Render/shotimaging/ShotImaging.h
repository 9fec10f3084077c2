#pragma once

#include <QImage>
#include <QString>

#include <optional>

namespace vistrel::ShotImaging {

// The path of `relativePath` inside `folder`, or nothing when it would lead out of the folder:
// an empty path, an absolute path, one that climbs out with "..", or one that resolves through a
// symbolic link to a place outside. Both the folder and the result are resolved (links followed
// as far as they exist) before they are compared.
std::optional<QString> fileURL(const QString& relativePath, const QString& folder);

// Pictures larger than this are refused rather than decoded.
inline constexpr int kMaxImageSide = 16384;
inline constexpr qint64 kMaxImagePixels = qint64(1) << 27;

// The first image of the file, decoded at once as premultiplied ARGB32; nothing when the file
// cannot be opened, holds no image, or declares a picture beyond the limits above.
std::optional<QImage> loadImage(const QString& path);

} // namespace vistrel::ShotImaging
