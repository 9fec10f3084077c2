#pragma once

#include "VistrelCore/project/Project.h"

#include <QString>

#include <optional>

namespace vistrel::Exporter {

// Writes the project's captions to `destination` as SRT, or WebVTT when `vtt` is set, in UTF-8,
// replacing the file in one step. With a language code, the stored translation with exactly that
// code; without one, the transcript (whatever language the project shows). Throws
// VistrelError::notFound ("A fr translation", "A transcript") and FileSystemError.
void captionText(const Project& project, bool vtt, const std::optional<QString>& language,
                 const QString& destination);

} // namespace vistrel::Exporter
