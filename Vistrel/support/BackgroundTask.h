#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QPromise>
#include <QThreadPool>

#include <functional>
#include <memory>

namespace vistrel {

// Runs `work` on the global thread pool; its answer arrives in the future. `work` must not
// throw: it turns its failures into its answer.
template <typename T>
QFuture<T> startInBackground(std::function<T()> work) {
    auto promise = std::make_shared<QPromise<T>>();
    QFuture<T> future = promise->future();
    QThreadPool::globalInstance()->start([promise, work = std::move(work)] {
        promise->start();
        promise->addResult(work());
        promise->finish();
    });
    return future;
}

// Hands `future`'s answer to `done` on `context`'s thread, also when it has already arrived.
// The answer is dropped when `context` is destroyed first.
template <typename T>
void whenFinished(QObject* context, const QFuture<T>& future, std::function<void(T)> done) {
    auto* watcher = new QFutureWatcher<T>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, context, [watcher, done = std::move(done)] {
        watcher->deleteLater();
        done(watcher->future().result());
    });
    watcher->setFuture(future);
}

// Runs `work` on the global thread pool and hands its answer to `done` on `context`'s thread.
// The answer is dropped when `context` is destroyed first. `work` must not throw: it turns its
// failures into its answer.
template <typename T>
void runInBackground(QObject* context, std::function<T()> work, std::function<void(T)> done) {
    whenFinished<T>(context, startInBackground<T>(std::move(work)), std::move(done));
}

} // namespace vistrel
