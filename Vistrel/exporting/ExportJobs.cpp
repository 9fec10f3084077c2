#include "Vistrel/exporting/ExportJobs.h"

#include "Render/export/Exporter.h"
#include "VistrelCore/support/LabelledText.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

namespace vistrel::ExportJobs {

QString warningMessage(const QString& fileName, const std::vector<QString>& warnings) {
    return labelledText(fileName, QStringList(warnings.begin(), warnings.end()).join(u' '));
}

QUuid enqueue(ExportQueue& queue, Export job) {
    const QString fileName = QFileInfo(job.destination).fileName();
    ExportQueue::Request request{fileName, job.batch, job.destination};
    return queue.enqueue(request, [job = std::move(job), fileName](const ExportQueue::Progress& report,
                                                                    std::stop_token stop) {
        ExportProgress progress(report);
        ExportResult result =
            Exporter::exportProject(job.project, job.package, job.settings, job.destination, progress, stop);
        if (!result.warnings.empty() && job.warned)
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [warned = job.warned, message = warningMessage(fileName, result.warnings)] { warned(message); },
                Qt::QueuedConnection);
        return result;
    });
}

} // namespace vistrel::ExportJobs
