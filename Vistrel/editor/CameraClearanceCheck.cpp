#include "Vistrel/editor/CameraClearanceCheck.h"

#include "Vistrel/editor/EditorModel.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

namespace vistrel {

CameraClearanceCheck::CameraClearanceCheck(EditorModel& model, QThreadPool& pool, QObject* parent)
    : QObject(parent), model_(model), pool_(pool) {}

CameraClearance::Result CameraClearanceCheck::result() {
    EditorDocument& document = model_.document();
    const std::int64_t revision = document.revision();
    if (cache_ && cache_->first == revision) return cache_->second;
    const Project& project = document.project();
    if (!project.media.camera || !project.look().camera.visible || document.log().clicks.empty()) {
        cache_ = std::make_pair(revision, CameraClearance::Result{});
        return {};
    }
    if (taskRevision_ == revision) return {}; // on its way
    if (stop_) stop_->request_stop();
    auto stop = std::make_shared<std::stop_source>();
    stop_ = stop;
    taskRevision_ = revision;

    const QPointer<CameraClearanceCheck> check(this);
    pool_.start(
        [check, stop, revision, project, log = document.log(), canvas = model_.overlays().previewCanvas()] {
            CameraClearance::Result result = CameraClearance::check(project, log, canvas);
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [check, stop, revision, result = std::move(result)] {
                    if (!check || stop->stop_requested()) return;
                    const EditorDocument& document = check->model_.document();
                    if (document.isClosed() || document.revision() != revision) return;
                    check->cache_ = std::make_pair(revision, result);
                    emit check->changed();
                },
                Qt::QueuedConnection);
        });
    return {};
}

void CameraClearanceCheck::close() {
    if (stop_) stop_->request_stop();
}

} // namespace vistrel
