#include "Vistrel/exporting/ExportNotifier.h"

#include "Vistrel/exporting/ExportQueue.h"
#include "Vistrel/exporting/FinishChime.h"
#include "Vistrel/platform/DesktopNotifications.h"
#include "VistrelCore/support/LabelledText.h"

namespace vistrel {

ExportNotifier::ExportNotifier(ExportQueue& queue, std::shared_ptr<DesktopNotifications> notifications,
                               std::function<bool()> appActive, std::shared_ptr<FinishChime> chime,
                               QObject* parent)
    : QObject(parent), queue_(queue), notifications_(std::move(notifications)), appActive_(std::move(appActive)),
      chime_(std::move(chime)) {
    connect(&queue_, &ExportQueue::jobFinished, this, &ExportNotifier::jobFinished);
}

void ExportNotifier::jobFinished(const QUuid& id) {
    const ExportQueue::Job* job = queue_.job(id);
    if (!job) return;
    if (chime_ && job->status == ExportQueue::Job::Status::done) chime_->play();
    if (!notifications_ || (appActive_ && appActive_())) return;
    if (job->status == ExportQueue::Job::Status::done)
        notifications_->notify(tr("Export finished"), job->title);
    else if (job->status == ExportQueue::Job::Status::failed)
        notifications_->notify(tr("Export failed"), labelledText(job->title, job->failure));
}

} // namespace vistrel
