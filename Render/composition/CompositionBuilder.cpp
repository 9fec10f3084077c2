#include "Render/composition/CompositionBuilder.h"

#include "Render/composition/ClickSoundLane.h"
#include "Render/composition/CompositionLayout.h"
#include "Render/composition/CompositionSources.h"
#include "Render/media/MediaError.h"
#include "VistrelCore/engine/ProjectZooms.h"
#include "VistrelCore/support/PackageFileResolver.h"
#include "VistrelCore/support/VistrelError.h"

#include <QFileInfo>

namespace vistrel::CompositionBuilder {

namespace {

// The frame length of a screen track that declares none.
constexpr MediaTime kDefaultFrameLength = MediaTime::fromTicks(MediaTime::kTicksPerSecond / 30);

struct ScreenSource {
    MediaInfo info;
    CompositionLayout::Screen screen;
};

ScreenSource openScreen(const Project& project, const QString& packageDir) {
    const QString& name = project.media.screen;
    const std::optional<QString> path = resolvePackageFile(packageDir, name);
    if (!path || !QFileInfo::exists(*path)) throw VistrelError::missingMedia(name);
    MediaInfo info = MediaInfo::probe(*path);
    const std::vector<MediaInfo::Track> videos = info.tracksOf(MediaKind::video);
    if (videos.empty()) throw VistrelError::missingMedia(QStringLiteral("screen video track"));
    const MediaInfo::Track& video = videos.front();
    if (video.timeRange.duration <= MediaTime())
        throw VistrelError::missingMedia(QStringLiteral("screen video frames"));
    const MediaTime declared = video.minFrameDuration.value_or(kDefaultFrameLength);
    const MediaTime frameLength =
        std::min(declared > MediaTime() ? declared : kDefaultFrameLength, video.timeRange.duration);
    return {std::move(info), {{*path, video.streamIndex}, video.timeRange, frameLength}};
}

// The project with its recording no longer than the media that really exists: a document
// may claim any length, and the edit past the last source would only repeat its last frame.
Project boundedByMedia(const Project& project, MediaTime mediaEnd) {
    Project bounded = project;
    bounded.sourceDuration = std::min(project.sourceDuration, mediaEnd.seconds());
    return bounded;
}

RenderSceneInputs sceneInputs(const Project& project, const ProjectPackage& package, const InputLog& log,
                              bool hasCamera) {
    return {ProjectZooms::forRendering(project), log, package.url, hasCamera};
}

} // namespace

BuiltComposition build(const Project& project, const ProjectPackage& package, const InputLog& log,
                       double renderWidth, double renderHeight, int frameRate,
                       const OutputFrameRendererFactory& frameRendererFactory) {
    BuiltComposition built;
    Composition& composition = built.composition;
    QStringList& warnings = built.warnings;

    const ScreenSource screen = openScreen(project, package.url);
    if (!composition.addTrack(MediaKind::video, VideoComposition::kScreenTrackID))
        throw MediaError(QStringLiteral("The composition has no room for the screen recording."));
    CompositionLayout layout(composition, warnings, screen.screen, VideoComposition::kScreenTrackID);

    const auto cameras = CompositionSources::load(project.media.camera, QStringLiteral("camera"),
                                                  MediaKind::video, package.url, warnings);
    if (!cameras.empty() && composition.addTrack(MediaKind::video, VideoComposition::kCameraTrackID))
        layout.setCamera(VideoComposition::kCameraTrackID, cameras.front());

    // The recorded sound of the screen file, then the narration.
    struct Sound {
        CompositionSources::SourceTrack source;
        BuiltComposition::AudioLane lane;
    };
    std::vector<Sound> sounds;
    for (const MediaInfo::Track& track : screen.info.tracksOf(MediaKind::audio))
        sounds.push_back({{{screen.screen.ref.path, track.streamIndex}, track.timeRange},
                          {0, float(project.audio.systemVolume), QStringLiteral("system")}});
    for (const auto& source : CompositionSources::narration(project, package.url, warnings))
        sounds.push_back({source, {0, float(project.audio.micVolume), QStringLiteral("mic")}});
    std::vector<BuiltComposition::AudioLane> audioLanes;
    for (Sound& sound : sounds) {
        CompositionTrack* track = composition.addTrack(MediaKind::audio, 0);
        if (!track) continue;
        sound.lane.trackID = track->trackID();
        layout.addAudio(track->trackID(), sound.source,
                        sound.lane.kind == u"mic" ? QStringLiteral("narration")
                                                  : QStringLiteral("system audio"));
        audioLanes.push_back(sound.lane);
    }

    MediaTime mediaEnd = screen.screen.range.end();
    for (const auto& camera : cameras)
        mediaEnd = std::max(mediaEnd, camera.range.end());
    for (const Sound& sound : sounds)
        mediaEnd = std::max(mediaEnd, sound.source.range.end());
    const TimeMap map = boundedByMedia(project, mediaEnd).timeMap();
    layout.layOut(map);
    built.total = layout.cursor();

    // Lanes that failed or never received real media leave the composition.
    const auto& cameraLane = layout.cameraLane();
    built.hasCamera = cameraLane && !cameraLane->failed && cameraLane->inserted;
    if (cameraLane && !built.hasCamera) composition.removeTrack(cameraLane->trackID);
    for (std::size_t index = 0; index < audioLanes.size(); ++index) {
        const CompositionLayout::Lane& lane = layout.audioLanes()[index];
        if (lane.failed || !lane.inserted)
            composition.removeTrack(lane.trackID);
        else
            built.audioLanes.push_back(audioLanes[index]);
    }

    built.scene = sceneInputs(project, package, log, built.hasCamera);
    built.music = CompositionSources::load(project.media.music, QStringLiteral("music"), MediaKind::audio,
                                           package.url, warnings);
    built.effectTrackIDs = ClickSoundLane::addEffectTracks(composition, project, log, map, built.total, warnings);
    built.videoComposition = makeVideoComposition(built.scene, built.total, renderWidth, renderHeight,
                                                  frameRate, built.hasCamera, frameRendererFactory);
    built.duration = built.total.seconds();
    return built;
}

std::pair<VideoComposition, RenderSceneInputs>
buildPreview(const BuiltComposition& built, const Project& project, const ProjectPackage& package,
             const InputLog& log, double renderWidth, double renderHeight, int frameRate,
             const OutputFrameRendererFactory& frameRendererFactory) {
    RenderSceneInputs scene = sceneInputs(project, package, log, built.hasCamera);
    VideoComposition video = makeVideoComposition(scene, built.total, renderWidth, renderHeight, frameRate,
                                                  built.hasCamera, frameRendererFactory);
    return {std::move(video), std::move(scene)};
}

} // namespace vistrel::CompositionBuilder
