#include "Vistrel/exporting/ExportChoice.h"

#include "Vistrel/exporting/ExportTexts.h"
#include "Render/frame/RenderScene.h"
#include "VistrelCore/support/LabelledText.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace vistrel {

namespace {

const ExportSettings::Preset* presetNamed(const QString& name) {
    const auto& presets = ExportSettings::presets();
    const auto it = std::find_if(presets.begin(), presets.end(),
                                 [&](const ExportSettings::Preset& preset) { return preset.name == name; });
    return it == presets.end() ? nullptr : &*it;
}

double usableDuration(double seconds) {
    return std::isfinite(seconds) && seconds > 0 ? seconds : 0;
}

} // namespace

ExportChoice::ExportChoice(Start start, QObject* parent)
    : QObject(parent), start_(start), settings_(ExportSettings::presets().front().settings),
      presetName_(ExportSettings::presets().front().name) {}

void ExportChoice::setProject(const Project& project, double outputDurationSeconds) {
    project_ = project;
    outputDuration_ = outputDurationSeconds;
    emit changed();
}

void ExportChoice::prepare() {
    setTarget(Target::forVersion(project_.storedCurrentVersionID.value_or(project_.id)));
    aspect_ = project_.look().aspect;
    if (start_ == Start::gif) {
        const auto& presets = ExportSettings::presets();
        const auto gif = std::find_if(presets.begin(), presets.end(), [](const ExportSettings::Preset& preset) {
            return preset.settings.format == ExportSettings::Format::gif;
        });
        if (gif != presets.end()) choosePreset(gif->name);
    }
    emit changed();
}

void ExportChoice::setSettings(const ExportSettings& settings) {
    if (settings == settings_) return;
    settings_ = settings;
    const ExportSettings::Preset* preset = presetNamed(presetName_);
    if (!preset || preset->settings != settings_) presetName_ = customPresetName;
    emit changed();
}

void ExportChoice::choosePreset(const QString& name) {
    const ExportSettings::Preset* preset = presetNamed(name);
    // Picking the preset in force again changes nothing.
    if (!preset || (name == presetName_ && settings_ == preset->settings)) return;
    presetName_ = name;
    settings_ = preset->settings;
    if (preset->aspect) {
        aspect_ = *preset->aspect;
        if (target_.kind != Target::Kind::all) {
            const std::vector<OutputVersion> versions = project_.versions();
            const auto match = std::find_if(versions.begin(), versions.end(),
                                            [&](const OutputVersion& v) { return v.aspect == *preset->aspect; });
            if (match != versions.end()) setTarget(Target::forVersion(match->id));
        }
    }
    emit changed();
}

void ExportChoice::chooseAspect(AspectRatio aspect) {
    aspect_ = aspect;
    // A preset made for another shape no longer describes the export.
    if (const ExportSettings::Preset* preset = presetNamed(presetName_); preset && preset->aspect && *preset->aspect != aspect)
        presetName_ = customPresetName;
    emit changed();
}

void ExportChoice::chooseVersion(const QUuid& id) {
    setTarget(Target::forVersion(id));
    chooseAspect(aspect_); // the version's aspect, checked against the preset
}

void ExportChoice::chooseAllVersions() {
    setTarget(Target::allVersions());
    emit changed();
}

void ExportChoice::setTarget(const Target& target) {
    target_ = target;
    if (const std::optional<OutputVersion> version = targetVersion()) aspect_ = version->aspect;
}

std::optional<OutputVersion> ExportChoice::targetVersion() const {
    switch (target_.kind) {
    case Target::Kind::all:
        return std::nullopt;
    case Target::Kind::version:
        if (std::optional<OutputVersion> version = project_.versionWithID(target_.version)) return version;
        return project_.currentVersion();
    case Target::Kind::current:
        return project_.currentVersion();
    }
    return std::nullopt;
}

bool ExportChoice::isCurrentVersion(const OutputVersion& version) const {
    return version.id == project_.storedCurrentVersionID.value_or(project_.id);
}

Project ExportChoice::exportProject() const {
    const std::optional<OutputVersion> version = targetVersion();
    if (!version) return project_;
    Project copy = project_.withVersion(*version);
    copy.updateLook([&](Look& look) { look.aspect = aspect_; });
    return copy;
}

Exporter::GIFPlan ExportChoice::gifPlan() const {
    return Exporter::planGIF(exportProject(), settings_, usableDuration(outputDuration_));
}

Exporter::VideoPlan ExportChoice::videoPlan() const {
    return Exporter::planVideo(exportProject(), settings_);
}

QSizeF ExportChoice::plannedSize() const {
    return settings_.format == ExportSettings::Format::gif ? gifPlan().size : videoPlan().size;
}

double ExportChoice::previewRatio() const {
    const QSizeF size = plannedSize();
    return size.height() > 0 ? size.width() / size.height() : 16.0 / 9.0;
}

QString ExportChoice::previewTag() const {
    const QString shape = target_.kind == Target::Kind::all
                              ? QCoreApplication::translate("ExportChoice", "All versions")
                              : enumText(aspect_);
    return shape + QStringLiteral(" · ") + ExportTexts::resolutionLabel(settings_);
}

QString ExportChoice::previewKey() const {
    const std::optional<OutputVersion> version = targetVersion();
    return (version ? version->id.toString(QUuid::WithoutBraces).toUpper() : QStringLiteral("all")) + u'|' +
           enumText(aspect_);
}

QString ExportChoice::displayTitle() const {
    return project_.meta.title.isEmpty() ? project_.name : project_.meta.title;
}

QString ExportChoice::subtitle() const {
    return ExportTexts::subtitle(displayTitle(), outputDuration_, qsizetype(project_.versions().size()));
}

bool ExportChoice::canStart() const {
    if (!std::isfinite(outputDuration_) || outputDuration_ < minimumDurationSeconds) return false;
    return settings_.format != ExportSettings::Format::gif || !gifPlan().error;
}

void ExportChoice::setMeasuredEstimate(MeasuredEstimate measured) {
    measured_ = std::move(measured);
    emit changed();
}

ExportChoice::Estimate ExportChoice::estimate(const Project& project) const {
    const double d = usableDuration(outputDuration_);
    Estimate entry;
    if (settings_.format == ExportSettings::Format::gif) {
        const Exporter::GIFPlan plan = Exporter::planGIF(project, settings_, d);
        entry = {plan.size, d,
                 ExportEstimate::estimate(settings_.format, settings_.codec, plan.frameRate, plan.size.width(),
                                          plan.size.height(), d)};
    } else {
        const Exporter::VideoPlan plan = Exporter::planVideo(project, settings_);
        entry = {plan.size, d,
                 ExportEstimate::estimate(settings_.format, plan.codec, settings_.frameRate, plan.size.width(),
                                          plan.size.height(), d)};
    }
    if (measured_ && d > 0) {
        if (const std::optional<ExportEstimate> measured = measured_(project, settings_)) {
            entry.estimate = *measured;
            entry.measured = true;
        }
    }
    return entry;
}

std::vector<Project> ExportChoice::estimatedProjects() const {
    if (target_.kind != Target::Kind::all) return {exportProject()};
    std::vector<Project> all;
    for (const OutputVersion& version : project_.versions())
        all.push_back(project_.withVersion(version));
    return all;
}

std::vector<ExportChoice::Estimate> ExportChoice::estimates() const {
    std::vector<Estimate> all;
    for (const Project& project : estimatedProjects())
        all.push_back(estimate(project));
    return all;
}

bool ExportChoice::measured() const {
    const std::vector<Estimate> all = estimates();
    return !all.empty() && std::all_of(all.begin(), all.end(), [](const Estimate& e) { return e.measured; });
}

std::int64_t ExportChoice::totalBytes() const {
    const std::vector<Estimate> all = estimates();
    return std::accumulate(all.begin(), all.end(), std::int64_t(0),
                           [](std::int64_t sum, const Estimate& e) { return sum + e.estimate.bytes; });
}

double ExportChoice::totalSeconds() const {
    const std::vector<Estimate> all = estimates();
    return std::accumulate(all.begin(), all.end(), 0.0,
                           [](double sum, const Estimate& e) { return sum + e.estimate.seconds; });
}

QStringList ExportChoice::notes() const {
    QStringList notes;
    if (settings_.format == ExportSettings::Format::gif) {
        for (const QString& note : gifPlan().notes)
            notes << note;
        return notes;
    }
    const Exporter::VideoPlan plan = videoPlan();
    if (plan.upscaled) {
        const QSizeF source = RenderScene::croppedSourceSize(exportProject());
        notes << QCoreApplication::translate("ExportChoice",
                                             "The recording is %1, so this resolution is upscaled and won't add detail.")
                     .arg(ExportTexts::dimensionsText(source));
    }
    for (const QString& note : plan.notes)
        notes << note;
    return notes;
}

QString ExportChoice::targetSummary() const {
    if (target_.kind != Target::Kind::all) return {};
    QStringList names;
    for (const OutputVersion& version : project_.versions())
        names << version.displayName();
    return QCoreApplication::translate("ExportChoice", "One file per version, each in its own format: %1.")
        .arg(names.join(QStringLiteral(", ")));
}

QString ExportChoice::outputSummary() const {
    const QString label = target_.kind == Target::Kind::all ? QCoreApplication::translate("ExportChoice", "Current version")
                                                            : QCoreApplication::translate("ExportChoice", "Output");
    QString text = labelledText(label, ExportTexts::dimensionsText(plannedSize())) + QStringLiteral(" · ");
    if (settings_.format == ExportSettings::Format::gif)
        text += QCoreApplication::translate("ExportChoice", "%1 fps").arg(gifPlan().frameRate) + QStringLiteral(" · ");
    return text + ExportTexts::lengthText(outputDuration_);
}

} // namespace vistrel
