#pragma once

#include "Vistrel/editor/jobs/JobControl.h"

#include <QObject>
#include <QString>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

class QThreadPool;

namespace vistrel {

class EditorDocument;
class EditorModel;
class EditorSession;

// Runs the editor's long jobs, one at a time: a job's work runs on the pool with a stop token;
// its progress, its partial commits and its end are applied on the main thread, only while the
// job is still the current one and the document open. A second job is refused while one runs,
// naming it. Main-thread API; the work may report from any thread through its JobControl.
class JobManager final : public QObject {
    Q_OBJECT
public:
    // `owner` is what the jobs' commits are applied to.
    JobManager(EditorModel& owner, EditorDocument& document, EditorSession& session, QThreadPool& pool,
               QObject* parent = nullptr);

    // The running job's title (or another long task's, see showBusy), and its progress.
    const std::optional<QString>& busy() const { return busy_; }
    double progress() const { return progress_; }
    bool jobRunning() const { return token_.has_value(); }

    // Runs `work` on the pool as the one long job; `ended` runs on the main thread when the
    // job's task has ended, whatever happened to it (not after the manager is destroyed).
    void startJob(const QString& title, JobWork work, std::function<void()> ended = {});
    // A job whose work answers a value: `done` receives it, or nothing when the job was
    // refused, failed or was cancelled.
    template <typename T>
    void runJob(const QString& title, std::function<T(const JobControl&)> work,
                std::function<void(std::optional<T>)> done);
    void cancelJob();
    // Shows `title` as busy while a short task that is not a job runs; clearBusy() ends it
    // unless a job took over meanwhile.
    void showBusy(const QString& title);
    void clearBusy();
    // Stops the running job; its end is dropped.
    void close();

signals:
    // A job started or ended (busy changed).
    void busyChanged();
    void progressChanged();

private:
    bool refuses();
    // runJob's check: only a running job is named in the message.
    bool refusesValueJob();
    QString waitMessage() const;
    void finishJob(const QUuid& token, std::exception_ptr failure, const JobCommit& commit,
                   bool stopRequested);
    void applyProgress(const QUuid& token, double fraction);
    void applyPart(const QUuid& token, const std::stop_source& stop, const JobCommit& part);
    void endJob();

    EditorModel& owner_;
    EditorDocument& document_;
    EditorSession& session_;
    QThreadPool& pool_;
    std::optional<QString> busy_;
    double progress_ = 0;
    std::optional<QUuid> token_;
    std::shared_ptr<std::stop_source> stop_;
};

template <typename T>
void JobManager::runJob(const QString& title, std::function<T(const JobControl&)> work,
                        std::function<void(std::optional<T>)> done) {
    if (refusesValueJob()) {
        done(std::nullopt);
        return;
    }
    auto box = std::make_shared<std::optional<T>>();
    startJob(
        title,
        [work = std::move(work), box](const JobControl& control) -> JobCommit {
            T value = work(control);
            return [value = std::move(value), box](EditorModel&) { *box = value; };
        },
        [box, done = std::move(done)] { done(*box); });
}

} // namespace vistrel
