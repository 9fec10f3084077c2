// How a recording preset meets a project: applying it, saving a project's settings as a preset
// and telling whether a project still matches one.

#include "VistrelCore/library/RecordingPreset.h"

#include "VistrelCore/look/LayoutTemplate.h"

#include "VistrelCore/project/Project.h"

namespace vistrel {
namespace {

// How far after the trim start a camera-only segment may begin and still count as the intro.
constexpr double kIntroStartTolerance = 0.05;

} // namespace

void RecordingPreset::apply(Project& project) const {
    project.setLook(look);
    project.autoZoom = autoZoom;
    project.captions = captions;
    project.timeline.layouts.clear();
    if (cameraIntro <= 0 || !project.media.camera || !look.camera.visible) return;
    const double start = project.timeline.trimStart;
    double end = start + cameraIntro;
    // A project whose length is not known yet (0) keeps the whole intro.
    if (project.sourceDuration > 0 && project.sourceDuration < end) end = project.sourceDuration;
    project.timeline.layouts.emplace_back(TimeRange(start, end), LayoutSegment::Layout::cameraOnly,
                                          LayoutSegment::Transition::morph);
}

RecordingPreset RecordingPreset::fromProject(const Project& project, const QString& name) {
    double intro = 0;
    const auto& layouts = project.timeline.layouts;
    if (!layouts.empty() && layouts.front().layout == LayoutSegment::Layout::cameraOnly &&
        layouts.front().range.start <= project.timeline.trimStart + kIntroStartTolerance)
        intro = layouts.front().range.duration();
    const bool camera = project.media.camera.has_value() && project.look().camera.visible;
    RecordingPreset preset;
    preset.name = name;
    preset.summary = summaryText(project.look(), camera);
    preset.useCamera = camera;
    preset.look = project.look();
    preset.autoZoom = project.autoZoom;
    preset.captions = project.captions;
    preset.cameraIntro = intro;
    return preset;
}

QString RecordingPreset::displayName() const {
    const QString builtInPrefix = QStringLiteral("builtin.");
    const LayoutTemplate* layout =
        id.startsWith(builtInPrefix) ? LayoutTemplate::builtIn(id.mid(builtInPrefix.size())) : nullptr;
    return layout ? layout->name : name;
}

QString RecordingPreset::displaySummary() const {
    const QString builtInPrefix = QStringLiteral("builtin.");
    const LayoutTemplate* layout =
        builtIn && id.startsWith(builtInPrefix) ? LayoutTemplate::builtIn(id.mid(builtInPrefix.size())) : nullptr;
    if (layout) return layout->summary;
    const QString generated = summaryText(look, useCamera);
    return summary.isEmpty() || summary == generated ? generated : summary;
}

bool RecordingPreset::matches(const Project& project) const {
    return project.look() == look && project.autoZoom == autoZoom;
}

} // namespace vistrel
