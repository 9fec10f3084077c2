#pragma once

#include <QString>

#include <optional>

namespace vistrel {

// Turns a file reference read from a document (a background image, a logo, a media file) into
// a path that is safe to open. Documents are outside input: a package may have come from an
// archive, a link or a copied folder, so nothing it names may lead out of it.

// A name that can only mean a file directly inside a folder: not empty, not "." or "..", no "/"
// and no NUL.
bool isSinglePathComponent(const QString& name);

// The path with "." and ".." removed and symbolic links resolved as far as the path exists; a
// dangling link is followed to where it points, so it cannot be used to point out later.
QString resolvedPath(const QString& path);

// `relativePath` (which may name subfolders) inside `folder`, resolved as resolvedPath does;
// nothing for an empty or absolute path, a NUL, the folder itself, or a path that leads out of
// the folder with ".." or through a symbolic link.
std::optional<QString> fileInsideFolder(const QString& relativePath, const QString& folder);

// A reference is accepted as
//  - the name of a file in the package (isSinglePathComponent), whose path stays inside
//    `packageDir` with symbolic links resolved; the file need not exist yet; or
//  - an absolute path of an existing regular file that lies inside `packageDir`.
// Anything else, any other absolute path among them, and any reference when `packageDir` is
// empty, gives nothing. The answer is the clean joined path, not the resolved one.
std::optional<QString> resolvePackageFile(const QString& packageDir, const QString& reference);

} // namespace vistrel
