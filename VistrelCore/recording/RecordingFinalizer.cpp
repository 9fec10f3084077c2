#include "VistrelCore/recording/RecordingFinalizer.h"

#include "VistrelCore/engine/TailTrimmer.h"
#include "VistrelCore/engine/ZoomEngine.h"
#include "VistrelCore/guides/GuideBuilder.h"
#include "VistrelCore/guides/MetaGenerator.h"
#include "VistrelCore/guides/TakeTitle.h"
#include "VistrelCore/support/VistrelError.h"

#include <cmath>
#include <vector>

namespace vistrel::RecordingFinalizer {

namespace {

// Every plan is made with fresh ids: two plans alike are alike without them.
std::vector<ZoomSegment> withoutIds(std::vector<ZoomSegment> zooms) {
    for (ZoomSegment& zoom : zooms)
        zoom.id = QUuid();
    return zooms;
}

} // namespace

void finalize(const ProjectPackage& package, Project& project, const InputLog& log, StopMethod stop,
              const ScreenMeasurer& measure) {
    const ScreenMeasurement screen = measure(package.fileURL(project.media.screen));
    const double seconds = screen.durationSeconds;
    // Also catches an empty or unfinished file, whose length reads as 0 or not a number.
    if (!(std::isfinite(seconds) && seconds > kShortestRecording))
        throw VistrelError::missingMedia(QStringLiteral("screen recording (too short)"));

    project.sourceDuration = seconds;
    if (screen.pixelSize) {
        project.capture.pixelWidth = screen.pixelSize->width();
        project.capture.pixelHeight = screen.pixelSize->height();
    }

    if (!project.timeline.trimEnd) {
        const double proposedEnd = TailTrimmer::trimmedEnd(log, stop, seconds);
        if (proposedEnd < seconds - kSmallestTrim) project.timeline.trimEnd = proposedEnd;
    }

    project.timeline.zooms = ZoomEngine::plan(log, project.autoZoom, seconds);
    // A take of a whole screen or an area is named after the window the user first clicked in.
    project.capture.documentTitle = TakeTitle::document(project.capture, log.clicks);
    project.guide = GuideBuilder::guide(log, project);
    project.meta.title = MetaGenerator::title(log, std::nullopt, project.name, project.capture.documentTitle);
    project.meta.chapters = MetaGenerator::generate(log.clicks, std::nullopt, project.guide, seconds);
    if (project.state == RecordingState::recording) project.state = RecordingState::ready;

    package.saveInputLog(log, project);
    package.save(project);
}

bool planZoomsAgain(Project& project, const InputLog& before, const InputLog& after) {
    std::vector<ZoomSegment>& zooms = project.timeline.zooms;
    const std::vector<ZoomSegment> planned = withoutIds(ZoomEngine::plan(before, project.autoZoom, project.sourceDuration));
    if (withoutIds(zooms) != planned) return false;
    std::vector<ZoomSegment> fresh = ZoomEngine::plan(after, project.autoZoom, project.sourceDuration);
    if (withoutIds(fresh) == planned) return false;
    zooms = std::move(fresh);
    return true;
}

} // namespace vistrel::RecordingFinalizer
