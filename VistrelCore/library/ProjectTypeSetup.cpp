// What a project type does with its recording preset and how it describes itself.

#include "VistrelCore/library/PresetStore.h"
#include "VistrelCore/library/ProjectType.h"
#include "VistrelCore/project/Project.h"

#include <cmath>

namespace vistrel {
namespace {

// "≤ 60 s": the limit in whole seconds, the fraction dropped.
QString durationLimitText(double seconds) {
    return QStringLiteral("≤ ") + QString::number(std::trunc(seconds), 'f', 0) + QStringLiteral(" s");
}

} // namespace

RecordingPreset ProjectType::recordingPreset(const PresetStore& presets) const {
    if (auto preset = presets.preset(presetID)) return std::move(*preset);
    return presets.defaultPreset();
}

void ProjectType::apply(Project& project, const PresetStore& presets,
                        const std::optional<RecordingPreset>& preset) const {
    (preset ? *preset : recordingPreset(presets)).apply(project);
    if (!captions)
        project.captions.burnIn = false;
    else if (!outputs.empty() && outputs.front() == Output::vertical)
        project.captions.burnIn = true; // vertical clips are mostly watched without sound
    if (!project.tags.contains(name)) project.tags.append(name);
    if (!outputs.empty()) project.updateLook([&](Look& look) { look.aspect = aspect(outputs.front()); });
}

QStringList ProjectType::badges(const PresetStore& presets) const {
    QStringList badges;
    for (Output output : outputs)
        badges.append(enumText(output));
    switch (capture) {
    case Capture::current:
        break;
    case Capture::display:
        badges.append(QStringLiteral("Display"));
        break;
    case Capture::window:
        badges.append(QStringLiteral("Window"));
        break;
    case Capture::area:
        badges.append(QStringLiteral("Area"));
        break;
    case Capture::iPhone:
        badges.append(QStringLiteral("iPhone"));
        break;
    }
    badges.append(recordingPreset(presets).useCamera ? QStringLiteral("Camera")
                                                     : QStringLiteral("No camera"));
    if (captions) badges.append(QStringLiteral("Captions"));
    if (guide) badges.append(QStringLiteral("Guide"));
    if (privacyScan) badges.append(QStringLiteral("Privacy scan"));
    if (maxDuration) badges.append(durationLimitText(*maxDuration));
    return badges;
}

QString ProjectType::plainSummary() const {
    const bool vertical = !outputs.empty() && outputs.front() == Output::vertical;
    QStringList parts;
    if (capture == Capture::window)
        parts.append(QStringLiteral("Window"));
    else
        parts.append(outputs.empty() ? enumText(Output::landscape) : enumText(outputs.front()));
    if (guide)
        parts.append(QStringLiteral("guide"));
    else if (captions)
        parts.append(vertical ? QStringLiteral("word captions") : QStringLiteral("captions"));
    if (privacyScan) parts.append(QStringLiteral("privacy scan"));
    if (maxDuration) parts.append(durationLimitText(*maxDuration));
    return parts.join(QStringLiteral(" · "));
}

} // namespace vistrel
