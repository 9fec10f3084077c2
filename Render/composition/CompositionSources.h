#pragma once

#include "Render/media/CompositionTrack.h"
#include "Render/media/MediaInfo.h"
#include "VistrelCore/project/Project.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace vistrel::CompositionSources {

// A usable track of a take's media file.
struct SourceTrack {
    MediaTrackRef ref;
    MediaTimeRange range; // on the file's own time line, which is the take's source time
};

// The tracks of `kind` with a positive duration in the package file `file`, in file order.
// Nothing, and one warning in `warnings`, when the file is missing, unreadable or has no such
// track; nothing without a warning when no file is named.
std::vector<SourceTrack> load(const std::optional<QString>& file, const QString& sourceKind, MediaKind kind,
                              const QString& packageDir, QStringList& warnings);

// The narration of a take: a usable voiceover when it is switched on, else the enhanced
// microphone when it is switched on, else the microphone. Warnings of an enhanced microphone
// that gives nothing are kept back unless the project names no microphone at all.
std::vector<SourceTrack> narration(const Project& project, const QString& packageDir, QStringList& warnings);

} // namespace vistrel::CompositionSources
