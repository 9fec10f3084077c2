#include "Vistrel/exporting/ExportAllBatch.h"

#include "Vistrel/exporting/ExportSheet.h"
#include "VistrelCore/platform/SettingsSuite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

namespace vistrel::ExportAllBatch {

bool allFinished(const std::vector<ExportQueue::Job>& jobs) {
    return !jobs.empty() && std::all_of(jobs.begin(), jobs.end(), [](const ExportQueue::Job& job) { return job.isFinished(); });
}

double overallProgress(const std::vector<ExportQueue::Job>& jobs) {
    if (jobs.empty()) return 0;
    double sum = 0;
    for (const ExportQueue::Job& job : jobs)
        sum += job.isFinished() ? 1 : (std::isfinite(job.progress) ? std::clamp(job.progress, 0.0, 1.0) : 0);
    return sum / double(jobs.size());
}

int finishedCount(const std::vector<ExportQueue::Job>& jobs) {
    return int(std::count_if(jobs.begin(), jobs.end(), [](const ExportQueue::Job& job) { return job.isFinished(); }));
}

QStringList donePaths(const std::vector<ExportQueue::Job>& jobs) {
    QStringList paths;
    for (const ExportQueue::Job& job : jobs)
        if (job.status == ExportQueue::Job::Status::done) paths << job.path;
    return paths;
}

QString summary(const std::vector<ExportQueue::Job>& jobs) {
    const qsizetype done = donePaths(jobs).size();
    if (done == qsizetype(jobs.size()))
        return QCoreApplication::translate("ExportAllBatch", "Exported %n files.", nullptr, int(done));
    return QCoreApplication::translate("ExportAllBatch", "Exported %1 of %n files.", nullptr, int(jobs.size())).arg(done);
}

QString folderOverride(bool uiTesting) {
    const QString path = qEnvironmentVariable("VISTREL_EXPORT_DIR");
    return uiTesting && !path.isEmpty() ? QDir::cleanPath(path) : QString();
}

namespace {

QString startFolder(bool uiTesting, const QString& lastKey, QStandardPaths::StandardLocation desktopFolder) {
    if (const QString forced = folderOverride(uiTesting); !forced.isEmpty()) return forced;
    // The folder of the last save of this kind, while it is still there.
    if (const std::optional<QString> last = standardSettingsSuite()->text(lastKey);
        last && !last->isEmpty() && QFileInfo(*last).isDir())
        return *last;
    // The desktop's own folder, made if the account has none yet, as a file manager would.
    const QStringList folders = QStandardPaths::standardLocations(desktopFolder);
    if (!folders.isEmpty() && QDir().mkpath(folders.front())) return folders.front();
    return QDir::homePath();
}

} // namespace

QString defaultFolder(bool uiTesting) {
    return startFolder(uiTesting, ExportSheet::lastDirectoryKey, QStandardPaths::MoviesLocation);
}

QString documentsFolder(bool uiTesting) {
    return startFolder(uiTesting, lastDocumentsKey, QStandardPaths::DocumentsLocation);
}

} // namespace vistrel::ExportAllBatch
