// The editor's one long job at a time: its work runs on the pool with a stop token, and its
// end is applied on the main thread only while the job's token is still the model's.

#include "Vistrel/editor/EditorModel.h"

#include "VistrelCore/support/UserFacingError.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

namespace vistrel {
namespace {

// Posts `action` to the main thread, where it runs only while the model still exists.
void onMainThread(const QPointer<EditorModel>& model, std::function<void(EditorModel&)> action) {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [model, action = std::move(action)] {
            if (model) action(*model);
        },
        Qt::QueuedConnection);
}

bool isTrimmedAway(QChar c) {
    return c == QChar(0x2026) || c == u'.' || c == u' ';
}

} // namespace

QString EditorModel::waitMessage() const {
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

void EditorModel::startJob(const QString& title, JobWork work, std::function<void()> ended) {
    std::optional<QString> refusal;
    if (!closed_) refusal = editingBlockedReason();
    if (!closed_ && !refusal && busy_) refusal = waitMessage();
    if (closed_ || refusal) {
        if (refusal) setMessage(refusal);
        if (ended) ended();
        return;
    }

    busy_ = title;
    progress_ = 0;
    const QUuid token = QUuid::createUuid();
    jobToken_ = token;
    auto stop = std::make_shared<std::stop_source>();
    jobStop_ = stop;
    markChanged();

    const QPointer<EditorModel> model(this);
    QThreadPool* pool = environment_.pool ? environment_.pool : QThreadPool::globalInstance();
    pool->start([model, token, stop, work = std::move(work), ended = std::move(ended)] {
        const JobControl control(
            stop->get_token(),
            [model, token](double fraction) {
                onMainThread(model, [token, fraction](EditorModel& m) { m.applyProgress(token, fraction); });
            },
            [model, token, stop](JobCommit part) {
                onMainThread(model, [token, stop, part = std::move(part)](EditorModel& m) {
                    if (m.jobToken_ == token && !stop->stop_requested() && !m.closed_) part(m);
                });
            });
        JobCommit commit;
        std::exception_ptr failure;
        try {
            commit = work(control);
        } catch (...) {
            failure = std::current_exception();
        }
        onMainThread(model, [token, stop, failure, commit = std::move(commit), ended](EditorModel& m) {
            m.finishJob(token, failure, commit, stop->stop_requested());
            if (ended) ended();
        });
    });
}

void EditorModel::finishJob(const QUuid& token, std::exception_ptr failure, const JobCommit& commit,
                            bool stopRequested) {
    const bool current = jobToken_ == token;
    if (failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const CancellationError&) {
        } catch (const std::exception& error) {
            if (!stopRequested && !closed_) {
                const auto* described = dynamic_cast<const UserFacingError*>(&error);
                message_ = described ? described->description() : QString::fromUtf8(error.what());
            }
        }
    } else if (current && !stopRequested && !closed_ && commit) {
        commit(*this);
    }
    if (current) {
        busy_.reset();
        jobToken_.reset();
        jobStop_.reset();
    }
    markChanged();
}

void EditorModel::applyProgress(const QUuid& token, double fraction) {
    // A cancelled job's late reports must not move the next job's bar.
    if (jobToken_ != token) return;
    progress_ = fraction;
    markChanged();
}

void EditorModel::cancelJob() {
    if (!jobToken_) return;
    if (jobStop_) jobStop_->request_stop();
    jobStop_.reset();
    jobToken_.reset();
    busy_.reset();
    message_ = tr("Cancelled.");
    markChanged();
}

} // namespace vistrel
