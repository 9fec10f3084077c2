#include "Render/composition/CompositionSources.h"

#include "Render/media/MediaError.h"
#include "VistrelCore/support/PackageFileResolver.h"

#include <QFileInfo>

namespace vistrel::CompositionSources {

std::vector<SourceTrack> load(const std::optional<QString>& file, const QString& sourceKind, MediaKind kind,
                              const QString& packageDir, QStringList& warnings) {
    if (!file) return {};
    const QString lead = QStringLiteral("The %1 file (%2) ").arg(sourceKind, *file);
    const std::optional<QString> path = resolvePackageFile(packageDir, *file);
    if (!path || !QFileInfo::exists(*path)) {
        warnings << lead + QStringLiteral("is missing, so it was left out.");
        return {};
    }
    MediaInfo info;
    try {
        info = MediaInfo::probe(*path);
    } catch (const MediaError& error) {
        warnings << lead +
                        QStringLiteral("couldn't be read, so it was left out (%1).").arg(error.description());
        return {};
    }
    std::vector<SourceTrack> usable;
    for (const MediaInfo::Track& track : info.tracksOf(kind))
        if (track.timeRange.duration > MediaTime())
            usable.push_back({{*path, track.streamIndex}, track.timeRange});
    if (usable.empty())
        warnings << lead + QStringLiteral("has no usable %1, so it was left out.")
                               .arg(kind == MediaKind::video ? QStringLiteral("video")
                                                             : QStringLiteral("audio"));
    return usable;
}

std::vector<SourceTrack> narration(const Project& project, const QString& packageDir, QStringList& warnings) {
    const MediaFiles& media = project.media;
    std::vector<SourceTrack> tracks;
    if (project.audio.useVoiceover && media.voiceover)
        tracks = load(media.voiceover, QStringLiteral("voiceover"), MediaKind::audio, packageDir, warnings);
    QStringList heldBack;
    if (tracks.empty() && project.audio.useEnhancedMic && media.microphoneEnhanced)
        tracks = load(media.microphoneEnhanced, QStringLiteral("enhanced microphone"), MediaKind::audio,
                      packageDir, heldBack);
    if (tracks.empty()) {
        tracks = load(media.microphone, QStringLiteral("microphone"), MediaKind::audio, packageDir, warnings);
        if (!media.microphone) warnings << heldBack;
    }
    return tracks;
}

} // namespace vistrel::CompositionSources
