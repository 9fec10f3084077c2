#pragma once

// Measures what exports of the open project will weigh and take, off the main thread: for each
// wanted choice of settings and version it encodes a few short spans of the project's own frames
// (Exporter::measureEstimate) and keeps the answer per project revision, settings, version and
// shape. One measurement runs at a time; a choice no longer wanted stops its measurement, and a
// measurement that fails is not tried again for the same choice. Main thread.

#include "Render/export/ExportEstimate.h"
#include "Render/export/ExportSettings.h"
#include "VistrelCore/project/Project.h"
#include "VistrelCore/project/ProjectPackage.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

namespace vistrel {

class ExportMeasurer final : public QObject {
    Q_OBJECT
public:
    using Measure = std::function<ExportEstimate(const Project&, const ProjectPackage&, const ExportSettings&,
                                                 std::stop_token)>;

    struct Request {
        QString key;
        Project project;
        ExportSettings settings;
    };

    // `measure` runs on a worker thread; by default the exporters' own measurement.
    explicit ExportMeasurer(ProjectPackage package, Measure measure = {}, QObject* parent = nullptr);
    // Stops a running measurement without waiting for it.
    ~ExportMeasurer() override;

    // What identifies one measurement: the project's revision, the version and shape it renders,
    // and every setting.
    static QString key(std::int64_t revision, const Project& project, const ExportSettings& settings);

    // The choices to measure, in order. Answers already known stay; a running measurement of a
    // key not among them stops.
    void want(std::vector<Request> requests);
    std::optional<ExportEstimate> result(const QString& key) const;
    // Whether a measurement is running or waiting.
    bool busy() const;

signals:
    // An answer arrived (or a measurement failed).
    void measured();

private:
    struct Running {
        QString key;
        std::shared_ptr<std::stop_source> stop;
    };

    void startNext();
    void finish(const QString& key, std::optional<ExportEstimate> estimate);

    ProjectPackage package_;
    Measure measure_;
    std::vector<Request> wanted_;
    QHash<QString, ExportEstimate> results_;
    QSet<QString> failed_;
    std::optional<Running> running_;
};

} // namespace vistrel
