#include "VistrelCore/recording/SampleProject.h"

#include "VistrelCore/engine/ZoomEngine.h"
#include "VistrelCore/guides/GuideBuilder.h"
#include "VistrelCore/project/ProjectStore.h"
#include "VistrelCore/recording/SampleRecording.h"

#include <QDir>

namespace vistrel::SampleProject {

namespace {

bool isSampleName(const QString& name) {
    return name == title || legacyTitles().contains(name);
}

} // namespace

const QSet<QString>& legacyTitles() {
    static const QSet<QString> titles{QStringLiteral("Welcome to VISTREL (sample)")};
    return titles;
}

Contents build(const RecordingPreset& preset) {
    using namespace SampleRecording;
    InputLog log = inputLog();

    Project project(title);
    project.sourceDuration = kDurationSeconds;
    project.capture.pixelWidth = kPixelWidth;
    project.capture.pixelHeight = kPixelHeight;
    project.capture.scale = 1;
    project.capture.frameRate = kFrameRate;
    project.capture.targetDescription = QStringLiteral("Sample recording");
    preset.apply(project);
    project.timeline.zooms = ZoomEngine::plan(log, project.autoZoom, kDurationSeconds);
    project.transcript = Transcript{QStringLiteral("en"), transcriptWords(), QStringLiteral("sample")};
    project.captions.burnIn = true;
    Guide guide = GuideBuilder::guide(log, project);
    guide.title = videoTitle;
    project.guide = guide;
    project.meta.title = videoTitle;
    project.meta.description = description;
    project.meta.chapters = {Chapter(0, QStringLiteral("Start a new project")),
                             Chapter(3.4, QStringLiteral("Name it and create"))};
    project.tags = {tag};
    return {std::move(log), std::move(project)};
}

std::optional<ProjectPackage> find(const QString& projectsFolder) {
    for (const ProjectPackage& package : ProjectStore::listProjectsOrEmpty(projectsFolder)) {
        try {
            if (isSampleName(package.load().name)) return package;
        } catch (const std::exception&) {
            // A package that cannot be read is not the sample; look further.
        }
    }
    return std::nullopt;
}

ProjectPackage create(const QString& projectsFolder, const RecordingPreset& preset,
                      const VideoWriter& writeVideo) {
    if (auto existing = find(projectsFolder)) return *existing;
    const ProjectPackage package(ProjectStore::createPackage(title, projectsFolder));
    try {
        fill(package, preset, writeVideo);
    } catch (...) {
        // A half-made sample is never left behind; a failure to remove it changes nothing.
        QDir(package.url).removeRecursively();
        throw;
    }
    return package;
}

void fill(const ProjectPackage& package, const RecordingPreset& preset, const VideoWriter& writeVideo) {
    Contents contents = build(preset);
    writeVideo(package.fileURL(contents.project.media.screen));
    package.saveInputLog(contents.log, contents.project);
    package.save(contents.project);
}

} // namespace vistrel::SampleProject
