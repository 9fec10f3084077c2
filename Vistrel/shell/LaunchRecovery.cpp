#include "Vistrel/shell/LaunchRecovery.h"

#include "Vistrel/capture/RecordingRecovery.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QThreadPool>

namespace vistrel::LaunchRecovery {

void run(const QString& projectsFolder, const std::optional<QString>& skipping, QObject* context,
         std::function<void(const Outcome& outcome)> done) {
    QPointer<QObject> receiver(context);
    // Listed here, on the main thread: a take started from now on is not in the list, so the
    // recovery never touches a take that is being recorded.
    std::vector<ProjectPackage> packages = RecordingRecovery::candidates(projectsFolder, skipping);
    QThreadPool::globalInstance()->start([packages = std::move(packages), receiver, done = std::move(done)] {
        const RecordingRecovery::Result result = RecordingRecovery::recoverInterruptedRecordings(packages);
        Outcome outcome{.notice = RecordingRecovery::notice(result), .firstRecovered = std::nullopt};
        if (!result.recovered.empty()) outcome.firstRecovered = result.recovered.front().url;
        // The application object outlives every window; the receiver is checked on the main thread.
        QMetaObject::invokeMethod(
            qApp,
            [receiver, done, outcome] {
                if (receiver) done(outcome);
            },
            Qt::QueuedConnection);
    });
}

} // namespace vistrel::LaunchRecovery
