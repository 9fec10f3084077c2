#pragma once

// Reads the pictures a project names (background pictures, logos, cursor shapes). The names
// come from a document, so they are resolved only through `resolve`, opened only when they name
// a regular file of bounded size, and decoded with a bounded number of pixels.

#include <QImage>
#include <QString>

#include <cstdint>
#include <optional>

namespace vistrel::PackageImage {

// Files larger than this are not read.
inline constexpr std::int64_t kMaxFileBytes = std::int64_t(64) << 20;
// Pictures with more pixels than this are decoded scaled down to fit (a backdrop or a logo is
// drawn at most at the canvas's size, and the largest canvas is 8640 pixels on its short side).
inline constexpr std::int64_t kMaxDecodedPixels = std::int64_t(1) << 26;

// Where a picture a project names lies: a file of its package (resolvePackageFile), or a
// picture of this computer's brand kits named by its absolute path, which is how a project made
// here keeps a kit's logo it could not copy in. Any other path, one that leads out of the
// package through a symbolic link among them, gives nothing.
std::optional<QString> resolve(const QString& packageDir, const QString& reference);

// The first image of the file at `path`, premultiplied, read within the limits above; nothing
// when it is not a regular file or cannot be decoded. For a file the user picked.
std::optional<QImage> loadFile(const QString& path);

// The picture `reference` names, through `resolve` and `loadFile`.
std::optional<QImage> load(const QString& packageDir, const QString& reference);

} // namespace vistrel::PackageImage
