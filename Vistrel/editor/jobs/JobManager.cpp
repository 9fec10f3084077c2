#include "Vistrel/editor/jobs/JobManager.h"

#include "Vistrel/editor/document/EditorDocument.h"
#include "Vistrel/editor/session/EditorSession.h"

#include "VistrelCore/support/UserFacingError.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

namespace vistrel {
namespace {

// Posts `action` to the main thread, where it runs only while the manager still exists.
void onMainThread(const QPointer<JobManager>& manager, std::function<void(JobManager&)> action) {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [manager, action = std::move(action)] {
            if (manager) action(*manager);
        },
        Qt::QueuedConnection);
}

bool isTrimmedAway(QChar c) {
    return c == QChar(0x2026) || c == u'.' || c == u' ';
}

} // namespace

JobManager::JobManager(EditorModel& owner, EditorDocument& document, EditorSession& session,
                       QThreadPool& pool, QObject* parent)
    : QObject(parent), owner_(owner), document_(document), session_(session), pool_(pool) {}

QString JobManager::waitMessage() const {
    QString running = busy_.value_or(QString());
    qsizetype start = 0;
    qsizetype end = running.size();
    while (start < end && isTrimmedAway(running[start]))
        ++start;
    while (end > start && isTrimmedAway(running[end - 1]))
        --end;
    running = running.mid(start, end - start);
    return tr("Wait for \u201C%1\u201D to finish, or cancel it first.").arg(running);
}

// Whether a new job must not start now; the reason, if any, becomes the message.
bool JobManager::refuses() {
    if (document_.isClosed()) return true;
    std::optional<QString> refusal = document_.editingBlockedReason();
    if (!refusal && busy_) refusal = waitMessage();
    if (refusal) session_.setMessage(refusal);
    return refusal.has_value();
}

bool JobManager::refusesValueJob() {
    if (busy_) session_.setMessage(waitMessage());
    return document_.isClosed() || document_.editingBlocked() || busy_;
}

void JobManager::startJob(const QString& title, JobWork work, std::function<void()> ended) {
    if (refuses()) {
        if (ended) ended();
        return;
    }
    busy_ = title;
    progress_ = 0;
    const QUuid token = QUuid::createUuid();
    token_ = token;
    auto stop = std::make_shared<std::stop_source>();
    stop_ = stop;
    emit busyChanged();
    emit progressChanged();

    const QPointer<JobManager> manager(this);
    pool_.start([manager, token, stop, work = std::move(work), ended = std::move(ended)] {
        const JobControl control(
            stop->get_token(),
            [manager, token](double fraction) {
                onMainThread(manager, [token, fraction](JobManager& m) { m.applyProgress(token, fraction); });
            },
            [manager, token, stop](JobCommit part) {
                onMainThread(manager, [token, stop, part = std::move(part)](JobManager& m) {
                    m.applyPart(token, *stop, part);
                });
            });
        JobCommit commit;
        std::exception_ptr failure;
        try {
            commit = work(control);
        } catch (...) {
            failure = std::current_exception();
        }
        onMainThread(manager, [token, stop, failure, commit = std::move(commit), ended](JobManager& m) {
            m.finishJob(token, failure, commit, stop->stop_requested());
            if (ended) ended();
        });
    });
}

void JobManager::applyPart(const QUuid& token, const std::stop_source& stop, const JobCommit& part) {
    if (token_ == token && !stop.stop_requested() && !document_.isClosed()) part(owner_);
}

void JobManager::finishJob(const QUuid& token, std::exception_ptr failure, const JobCommit& commit,
                           bool stopRequested) {
    const bool current = token_ == token;
    if (failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const CancellationError&) {
        } catch (const std::exception& error) {
            if (!stopRequested && !document_.isClosed()) {
                const auto* described = dynamic_cast<const UserFacingError*>(&error);
                session_.setMessage(described ? described->description() : QString::fromUtf8(error.what()));
            }
        }
    } else if (current && !stopRequested && !document_.isClosed() && commit) {
        commit(owner_);
    }
    if (current) endJob();
}

void JobManager::applyProgress(const QUuid& token, double fraction) {
    // A cancelled job's late reports must not move the next job's bar.
    if (token_ != token) return;
    progress_ = fraction;
    emit progressChanged();
}

void JobManager::endJob() {
    busy_.reset();
    token_.reset();
    stop_.reset();
    emit busyChanged();
}

void JobManager::cancelJob() {
    if (!token_) return;
    if (stop_) stop_->request_stop();
    endJob();
    session_.setMessage(tr("Cancelled."));
}

void JobManager::showBusy(const QString& title) {
    busy_ = title;
    emit busyChanged();
}

void JobManager::clearBusy() {
    // A running job owns the busy text.
    if (token_ || !busy_) return;
    busy_.reset();
    emit busyChanged();
}

void JobManager::close() {
    if (stop_) stop_->request_stop();
    const bool wasBusy = busy_.has_value();
    stop_.reset();
    token_.reset();
    busy_.reset();
    if (wasBusy) emit busyChanged();
}

} // namespace vistrel
