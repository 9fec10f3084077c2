#include "Vistrel/exporting/ExportQueue.h"

#include "Render/export/ExportError.h"
#include "VistrelCore/support/CancellationError.h"
#include "VistrelCore/support/UserFacingError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>

#include <algorithm>
#include <atomic>
#include <thread>

namespace vistrel {

namespace {

QString describeFailure(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return describe(error);
    } catch (...) {
        return QCoreApplication::translate("ExportQueue", "The export failed for an unknown reason.");
    }
}

// Two spellings of one file compare equal.
QString destinationKey(const QString& path) {
    return path.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

// A running job's thread. Progress reports are folded: the newest fraction waits in `latest`,
// and at most one delivery is queued on the main thread at a time, so a fast work cannot flood
// the event loop.
struct ExportQueue::Worker {
    struct ProgressBox {
        std::atomic<double> latest{0};
        std::atomic<bool> queued{false};
    };
    std::shared_ptr<ProgressBox> progress = std::make_shared<ProgressBox>();
    std::jthread thread;
};

ExportQueue::ExportQueue(QObject* parent) : QObject(parent) {}

ExportQueue::~ExportQueue() {
    for (auto& [id, worker] : workers_)
        worker->thread.request_stop();
    // Each jthread joins as it is destroyed; the calls it queued die with this object.
    workers_.clear();
}

ExportQueue::Job* ExportQueue::find(const QUuid& id) {
    const auto it = std::find_if(jobs_.begin(), jobs_.end(), [&](const Job& job) { return job.id == id; });
    return it == jobs_.end() ? nullptr : &*it;
}

const ExportQueue::Job* ExportQueue::job(const QUuid& id) const {
    return const_cast<ExportQueue*>(this)->find(id);
}

QUuid ExportQueue::enqueue(const Request& request, ExportWork work) {
    return add(request, [work = std::move(work)](const Progress& progress, std::stop_token stop) {
        return work(progress, stop).path;
    });
}

QUuid ExportQueue::enqueueFile(const Request& request, FileWork work) {
    return add(request, std::move(work));
}

QUuid ExportQueue::add(const Request& request, FileWork work) {
    Job job;
    job.id = QUuid::createUuid();
    job.title = request.title;
    job.batch = request.batch;
    job.destination = destinationKey(request.destination);
    const bool taken = !job.destination.isEmpty() && std::any_of(jobs_.begin(), jobs_.end(), [&](const Job& other) {
        return !other.isFinished() && other.destination == job.destination;
    });
    if (taken) {
        job.status = Job::Status::failed;
        job.failure = describe(ExportError::alreadyExporting(QFileInfo(job.destination).fileName()));
    }
    jobs_.insert(jobs_.begin(), job);
    if (!taken) waiting_.emplace(job.id, std::move(work));
    emit jobsChanged();
    startWaiting();
    return job.id;
}

void ExportQueue::startWaiting() {
    // Oldest first: the list is newest first.
    for (auto it = jobs_.rbegin(); it != jobs_.rend() && slotsInUse() < maxRunning; ++it)
        if (waiting_.count(it->id)) start(it->id);
}

void ExportQueue::start(const QUuid& id) {
    FileWork work = std::move(waiting_.at(id));
    waiting_.erase(id);
    find(id)->started = true;
    auto worker = std::make_unique<Worker>();
    std::shared_ptr<Worker::ProgressBox> box = worker->progress;
    const QPointer<ExportQueue> self(this);
    const Progress progress = [self, box, id](double fraction) {
        box->latest = fraction;
        if (box->queued.exchange(true)) return;
        QMetaObject::invokeMethod(
            self.data(),
            [self, box, id] {
                box->queued = false;
                if (!self) return;
                // A late report for a removed job changes nothing.
                if (Job* job = self->find(id)) {
                    job->progress = box->latest;
                    emit self->jobsChanged();
                }
            },
            Qt::QueuedConnection);
    };
    ExportQueue* queue = this;
    worker->thread = std::jthread([queue, id, work = std::move(work), progress](std::stop_token stop) {
        Job::Status status = Job::Status::done;
        QString result;
        try {
            result = work(progress, stop);
        } catch (const CancellationError&) {
            status = Job::Status::cancelled;
        } catch (...) {
            status = Job::Status::failed;
            result = describeFailure(std::current_exception());
        }
        // Queued to the main thread; dropped when the queue is gone by then.
        QMetaObject::invokeMethod(
            queue, [queue, id, status, result] { queue->finish(id, status, result); }, Qt::QueuedConnection);
    });
    workers_.emplace(id, std::move(worker));
    emit jobsChanged();
}

void ExportQueue::finish(const QUuid& id, Job::Status status, const QString& pathOrFailure) {
    if (const auto it = workers_.find(id); it != workers_.end()) {
        it->second->thread.join(); // it has nothing left to do but return
        workers_.erase(it);
    }
    if (Job* job = find(id)) {
        job->status = status;
        if (status == Job::Status::done) {
            job->path = pathOrFailure;
            job->progress = 1;
        } else if (status == Job::Status::failed) {
            job->failure = pathOrFailure;
        }
        emit jobsChanged();
        if (status != Job::Status::cancelled) emit jobFinished(id);
    }
    startWaiting();
}

std::vector<ExportQueue::Job> ExportQueue::running() const {
    std::vector<Job> result;
    std::copy_if(jobs_.begin(), jobs_.end(), std::back_inserter(result),
                 [](const Job& job) { return !job.isFinished(); });
    return result;
}

std::vector<ExportQueue::Job> ExportQueue::jobsInBatch(const QUuid& batch) const {
    std::vector<Job> result;
    std::copy_if(jobs_.rbegin(), jobs_.rend(), std::back_inserter(result),
                 [&](const Job& job) { return job.batch == batch; });
    return result;
}

void ExportQueue::cancel(const QUuid& id) {
    Job* job = find(id);
    if (!job || job->isFinished()) return;
    if (waiting_.erase(id)) {
        job->status = Job::Status::cancelled;
        emit jobsChanged();
        return;
    }
    if (const auto it = workers_.find(id); it != workers_.end()) it->second->thread.request_stop();
}

void ExportQueue::cancelBatch(const QUuid& batch) {
    for (const Job& job : jobsInBatch(batch))
        cancel(job.id);
}

void ExportQueue::cancelAll() {
    for (const Job& job : running())
        cancel(job.id);
}

void ExportQueue::clearFinished() {
    const auto removed = std::remove_if(jobs_.begin(), jobs_.end(), [](const Job& job) { return job.isFinished(); });
    if (removed == jobs_.end()) return;
    jobs_.erase(removed, jobs_.end());
    emit jobsChanged();
}

} // namespace vistrel
