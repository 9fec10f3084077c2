#pragma once

// What the export sheet is about to export: the settings, the destination preset in force, the
// aspect ratio and which versions, and everything derived from them (the project to render, the
// plans, the estimates, the notes and the texts of the sheet). The sheet's widgets read it and
// change it only through its operations. Qt Core only, main thread.

#include "Render/export/ExportEstimate.h"
#include "Render/export/ExportSettings.h"
#include "Render/export/GIFPlan.h"
#include "Render/export/VideoPlan.h"
#include "VistrelCore/project/Project.h"

#include <QObject>
#include <QSizeF>
#include <QStringList>
#include <QUuid>

#include <functional>

#include <optional>
#include <vector>

namespace vistrel {

class ExportChoice final : public QObject {
    Q_OBJECT
public:
    enum class Start { standard, gif, captions };

    struct Target {
        enum class Kind { current, version, all };
        Kind kind = Kind::current;
        QUuid version; // only for `version`
        bool operator==(const Target&) const = default;
        static Target forVersion(const QUuid& id) { return {Kind::version, id}; }
        static Target allVersions() { return {Kind::all, {}}; }
    };

    struct Estimate {
        QSizeF size;
        double durationSeconds = 0;
        ExportEstimate estimate;
        // From encoding samples of the project; otherwise the table's figure, an upper bound.
        bool measured = false;
    };

    // A measured estimate of exporting `project` (a copy about to be estimated) with `settings`,
    // when one is known.
    using MeasuredEstimate = std::function<std::optional<ExportEstimate>(const Project& project,
                                                                        const ExportSettings& settings)>;

    static inline const QString customPresetName = QStringLiteral("Custom");
    static constexpr double minimumDurationSeconds = 0.05;

    // Starts with the settings of "YouTube 1080p60", the 16:9 aspect and the current version.
    explicit ExportChoice(Start start, QObject* parent = nullptr);

    // The open project and its edited length; the sheet passes them again after every edit.
    void setProject(const Project& project, double outputDurationSeconds);
    // What the sheet does once it is shown: target the current version at its own aspect and,
    // for a GIF, pick the GIF preset.
    void prepare();

    Start start() const { return start_; }
    const Project& project() const { return project_; }
    double outputDuration() const { return outputDuration_; }
    const ExportSettings& settings() const { return settings_; }
    const QString& presetName() const { return presetName_; }
    AspectRatio aspect() const { return aspect_; }
    const Target& target() const { return target_; }

    // Where measured estimates come from; without it every estimate is the table's.
    void setMeasuredEstimate(MeasuredEstimate measured);

    // A setting changed by hand; the preset becomes "Custom" unless the settings still equal it.
    void setSettings(const ExportSettings& settings);
    // Applies a preset's settings and, when it is made for one shape, its aspect and the first
    // version of that shape.
    void choosePreset(const QString& name);
    void chooseAspect(AspectRatio aspect);
    void chooseVersion(const QUuid& id);
    void chooseAllVersions();

    // ---- Derived ---------------------------------------------------------------------------------
    std::optional<OutputVersion> targetVersion() const;
    bool isCurrentVersion(const OutputVersion& version) const;
    // The copy a single-version export renders: the version's framing at the chosen aspect.
    Project exportProject() const;
    Exporter::GIFPlan gifPlan() const;
    Exporter::VideoPlan videoPlan() const;
    // The planned frame size of the chosen format.
    QSizeF plannedSize() const;
    double previewRatio() const;
    QString previewTag() const;
    // Changes only when the preview frame must be rendered again.
    QString previewKey() const;
    QString displayTitle() const;
    QString subtitle() const;
    bool canStart() const;
    // The projects the estimates are for: the export project, or every version's copy.
    std::vector<Project> estimatedProjects() const;
    std::vector<Estimate> estimates() const;
    std::int64_t totalBytes() const;
    double totalSeconds() const;
    // Whether every estimate is measured.
    bool measured() const;
    QStringList notes() const;
    // "One file per version, each in its own format: 16:9, 9:16."; empty unless all versions.
    QString targetSummary() const;
    // "Output: 1920×1080 · 1:23", "Output: 800×450 · 15 fps · 0:12".
    QString outputSummary() const;

signals:
    void changed();

private:
    void setTarget(const Target& target);
    Estimate estimate(const Project& project) const;

    Start start_;
    Project project_;
    double outputDuration_ = 0;
    ExportSettings settings_;
    QString presetName_;
    AspectRatio aspect_ = AspectRatio::r16x9;
    Target target_;
    MeasuredEstimate measured_;
};

} // namespace vistrel
