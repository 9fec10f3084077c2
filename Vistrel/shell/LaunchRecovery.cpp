#include "Vistrel/shell/LaunchRecovery.h"

#include "Vistrel/capture/RecordingRecovery.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QThreadPool>

namespace vistrel::LaunchRecovery {

void run(const QString& projectsFolder, const std::optional<QString>& skipping, QObject* context,
         std::function<void(const std::optional<QString>& notice)> done) {
    QPointer<QObject> receiver(context);
    // Listed here, on the main thread: a take started from now on is not in the list, so the
    // recovery never touches a take that is being recorded.
    std::vector<ProjectPackage> packages = RecordingRecovery::candidates(projectsFolder, skipping);
    QThreadPool::globalInstance()->start([packages = std::move(packages), receiver, done = std::move(done)] {
        const std::optional<QString> notice =
            RecordingRecovery::notice(RecordingRecovery::recoverInterruptedRecordings(packages));
        // The application object outlives every window; the receiver is checked on the main thread.
        QMetaObject::invokeMethod(
            qApp,
            [receiver, done, notice] {
                if (receiver) done(notice);
            },
            Qt::QueuedConnection);
    });
}

} // namespace vistrel::LaunchRecovery
