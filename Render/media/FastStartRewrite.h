#pragma once

#include <QString>

#include <optional>

namespace vistrel {

// Rewrites a finished QuickTime file (fragmented while it was recorded) in place as an ordinary
// one with its index in front, copying the streams without re-encoding. The new file is written
// beside the old one and renamed over it only when complete, so a failure at any point leaves the
// original untouched. With `endSeconds`, packets that start at or after it are left out, so the
// file ends there. A file whose writer was killed ends in a torn fragment: the rewrite keeps
// what comes before it. Answers whether the file was replaced.
bool rewriteAsFastStart(const QString& path, std::optional<double> endSeconds = std::nullopt);

} // namespace vistrel
