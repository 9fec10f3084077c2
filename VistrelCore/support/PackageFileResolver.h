#pragma once

#include <QString>

#include <optional>

namespace vistrel {

// Turns a file reference read from a document (a background image, a logo, a media file) into
// a path that is safe to open. Documents are outside input, so a reference is accepted only as
//  - the name of a file in the package: one path component (not empty, not "." or "..", no "/"
//    and no NUL), resolved inside `packageDir`; or
//  - an absolute path that names an existing regular file.
// Anything else, and any reference when `packageDir` is empty, gives nothing.
std::optional<QString> resolvePackageFile(const QString& packageDir, const QString& reference);

} // namespace vistrel
