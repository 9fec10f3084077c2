#include "VistrelCore/recording/RecordingFinalizer.h"

#include "VistrelCore/engine/TailTrimmer.h"
#include "VistrelCore/engine/ZoomEngine.h"
#include "VistrelCore/guides/GuideBuilder.h"
#include "VistrelCore/guides/MetaGenerator.h"
#include "VistrelCore/guides/TakeTitle.h"
#include "VistrelCore/support/VistrelError.h"

#include <cmath>

namespace vistrel::RecordingFinalizer {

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

} // namespace vistrel::RecordingFinalizer
