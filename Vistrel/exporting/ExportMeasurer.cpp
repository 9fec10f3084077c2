#include "Vistrel/exporting/ExportMeasurer.h"

#include "Render/export/MeasuredEstimate.h"
#include "VistrelCore/support/BackgroundWork.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QPointer>
#include <QThreadPool>
#include <QUuid>

#include <algorithm>

namespace vistrel {

namespace {

// Measurements run one after another on a thread of their own, never in Qt's global pool: a
// measurement waits for the frames it has queued there, so measurements filling every thread of
// that pool (sheets opened one after another) would wait for frames no thread is left to draw.
QThreadPool& measurePool() {
    static QThreadPool* const pool = [] {
        auto* made = new QThreadPool; // lives until the process ends; its jobs are drained at quit
        made->setMaxThreadCount(1);
        BackgroundWork::adopt(*made);
        return made;
    }();
    return *pool;
}

} // namespace

ExportMeasurer::ExportMeasurer(ProjectPackage package, Measure measure, QObject* parent)
    : QObject(parent), package_(std::move(package)), measure_(std::move(measure)) {
    if (!measure_) measure_ = [](const Project& project, const ProjectPackage& package, const ExportSettings& settings,
                                 std::stop_token stop) {
        return Exporter::measureEstimate(project, package, settings, std::move(stop));
    };
}

ExportMeasurer::~ExportMeasurer() {
    if (running_) running_->stop->request_stop();
}

QString ExportMeasurer::key(std::int64_t revision, const Project& project, const ExportSettings& settings) {
    const std::optional<OutputVersion> version = project.currentVersion();
    return QString::number(revision) + u'|' +
           (version ? version->id.toString(QUuid::WithoutBraces) : QStringLiteral("-")) + u'|' +
           enumText(project.look().aspect) + u'|' +
           QString::fromUtf8(QJsonDocument(settings.toJson()).toJson(QJsonDocument::Compact));
}

void ExportMeasurer::want(std::vector<Request> requests) {
    wanted_ = std::move(requests);
    if (running_ && std::none_of(wanted_.begin(), wanted_.end(),
                                 [&](const Request& request) { return request.key == running_->key; })) {
        running_->stop->request_stop();
        running_.reset(); // its answer, when it comes, is still kept
    }
    startNext();
}

std::optional<ExportEstimate> ExportMeasurer::result(const QString& key) const {
    const auto found = results_.constFind(key);
    if (found == results_.constEnd()) return std::nullopt;
    return *found;
}

bool ExportMeasurer::busy() const {
    return running_.has_value();
}

void ExportMeasurer::startNext() {
    if (running_) return;
    const auto next = std::find_if(wanted_.begin(), wanted_.end(), [&](const Request& request) {
        return !results_.contains(request.key) && !failed_.contains(request.key);
    });
    if (next == wanted_.end()) return;
    running_ = Running{next->key, std::make_shared<std::stop_source>()};
    const QPointer<ExportMeasurer> self(this);
    measurePool().start([self, key = next->key, project = next->project, settings = next->settings,
                                          package = package_, measure = measure_, stop = running_->stop] {
        std::optional<ExportEstimate> estimate;
        try {
            // Given up when its sheet no longer wants it or the application quits.
            std::stop_source either;
            const std::stop_callback unwanted(stop->get_token(), [&either] { either.request_stop(); });
            const std::stop_callback quitting(BackgroundWork::stopToken(), [&either] { either.request_stop(); });
            estimate = measure(project, package, settings, either.get_token());
        } catch (...) {
            // Stopped, or the project cannot be exported as it stands: the table's figure stays.
        }
        if (stop->stop_requested()) estimate.reset();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [self, key, estimate] {
                if (self) self->finish(key, estimate);
            },
            Qt::QueuedConnection);
    });
}

void ExportMeasurer::finish(const QString& key, std::optional<ExportEstimate> estimate) {
    const bool current = running_ && running_->key == key;
    if (estimate)
        results_.insert(key, *estimate);
    else if (current)
        failed_.insert(key);
    if (current) running_.reset();
    startNext();
    emit measured();
}

} // namespace vistrel
