#pragma once

// Reads the pictures a project names (background pictures, logos, cursor shapes). The names
// come from a document, so they are resolved only through resolvePackageFile, opened only when
// they name a regular file of bounded size, and decoded with a bounded number of pixels.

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

// The first image of the file `reference` names (a name inside `packageDir`, or an absolute
// path), premultiplied; nothing when it is refused or cannot be decoded.
std::optional<QImage> load(const QString& packageDir, const QString& reference);

} // namespace vistrel::PackageImage
