#pragma once

// The application's one queue of background exports. Every file an export writes is one job: it
// waits for one of two slots, runs its work on a thread of its own, reports its progress, and
// ends done (with the file's path), failed (with the error's description) or cancelled. Finished
// jobs stay listed until clearFinished(). Waiting jobs start oldest first, as soon as a slot
// frees.
//
// Main thread only, apart from the work itself: the work runs on the job's thread, and its
// progress reports and its end reach the queue as queued calls on the main thread. Destroying the
// queue stops every running work and waits for it, so no work outlives the queue.

#include "Render/export/ExportResult.h"

#include <QObject>
#include <QString>
#include <QUuid>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

namespace vistrel {

class ExportQueue final : public QObject {
    Q_OBJECT
public:
    static constexpr int maxRunning = 2;

    struct Job {
        enum class Status { running, done, failed, cancelled };

        QUuid id;
        QString title;
        std::optional<QUuid> batch;
        // The file the job writes, when the caller named it; two unfinished jobs never share one.
        QString destination;
        double progress = 0;
        Status status = Status::running; // waiting for a slot counts as running
        QString path;                    // done: the written file
        QString failure;                 // failed: the description the user reads
        bool started = false;            // holds a slot (or did)

        bool isFinished() const { return status != Status::running; }
    };

    // Called from the work's thread with fractions from 0 to 1.
    using Progress = std::function<void(double fraction)>;
    // Writes a video or GIF and answers its result; throws CancellationError once `stop` is
    // requested and anything else on failure.
    using ExportWork = std::function<ExportResult(const Progress& progress, std::stop_token stop)>;
    // Writes another kind of file (a guide, an archive) and answers its path.
    using FileWork = std::function<QString(const Progress& progress, std::stop_token stop)>;

    struct Request {
        QString title;
        std::optional<QUuid> batch;
        QString destination; // optional; see Job::destination
    };

    explicit ExportQueue(QObject* parent = nullptr);
    ~ExportQueue() override;

    // Adds a job at the front of the list and starts it when a slot is free. A destination that
    // an unfinished job already writes fails the new job at once ("Already exporting to …"), so
    // one export never silently replaces another's file. Answers the job's id.
    QUuid enqueue(const Request& request, ExportWork work);
    QUuid enqueueFile(const Request& request, FileWork work);

    // Newest first.
    const std::vector<Job>& jobs() const { return jobs_; }
    const Job* job(const QUuid& id) const;
    // The unfinished jobs, waiting ones included, newest first.
    std::vector<Job> running() const;
    // The jobs of one batch, oldest first.
    std::vector<Job> jobsInBatch(const QUuid& batch) const;
    int slotsInUse() const { return static_cast<int>(workers_.size()); }

    // Asks the job to stop: a waiting job is cancelled at once, a running one when its work
    // notices. Finished jobs are left alone.
    void cancel(const QUuid& id);
    void cancelBatch(const QUuid& batch);
    void cancelAll();
    // Removes every finished job; the unfinished ones keep their order.
    void clearFinished();

signals:
    // The list, a status or a progress changed.
    void jobsChanged();
    // A job ended done or failed (not cancelled); `id` is still in the list.
    void jobFinished(const QUuid& id);

private:
    struct Worker;

    Job* find(const QUuid& id);
    QUuid add(const Request& request, FileWork work);
    void startWaiting();
    void start(const QUuid& id);
    void finish(const QUuid& id, Job::Status status, const QString& pathOrFailure);

    std::vector<Job> jobs_;
    std::map<QUuid, FileWork> waiting_;
    std::map<QUuid, std::unique_ptr<Worker>> workers_;
};

} // namespace vistrel
