#include "Vistrel/studio/sheets/GuideShots.h"

#include "Vistrel/editor/EditorModel.h"

#include "Render/export/GuideRenderer.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

namespace vistrel {

GuideShots::GuideShots(EditorModel& model, QObject* parent) : QObject(parent), model_(model) {
    settle_.setSingleShot(true);
    settle_.setInterval(settleMs);
    connect(&settle_, &QTimer::timeout, this, &GuideShots::startWaiting);
}

void GuideShots::request(const GuideStep& step, int number) {
    Key key{step, number};
    key.step.title.clear();
    key.step.detail.clear();
    if (wanted_.value(step.id) == key) return;
    wanted_.insert(step.id, key);
    if (!images_.contains(step.id)) {
        start(step.id);
        return;
    }
    if (!waiting_.contains(step.id)) waiting_ << step.id;
    settle_.start();
}

void GuideShots::startWaiting() {
    const QList<QUuid> ids = std::exchange(waiting_, {});
    for (const QUuid& id : ids)
        start(id);
}

void GuideShots::start(const QUuid& id) {
    const Key key = wanted_.value(id);
    if (drawn_.value(id) == key && images_.contains(id)) return;
    ++running_;
    auto* watcher = new QFutureWatcher<QImage>(this);
    connect(watcher, &QFutureWatcher<QImage>::finished, this, [this, watcher, id, key] {
        --running_;
        const QImage image = watcher->result();
        watcher->deleteLater();
        // A drawing overtaken by a newer change is dropped; a failed one keeps the old picture.
        if (wanted_.value(id) != key || image.isNull()) return;
        drawn_.insert(id, key);
        images_.insert(id, image);
        emit shotChanged(id);
    });
    watcher->setFuture(QtConcurrent::run([step = key.step, number = key.number,
                                          project = model_.document().project(),
                                          package = model_.document().package()]() -> QImage {
        try {
            return GuideRenderer::image(step, project, package, number, false, maxWidth);
        } catch (const std::exception&) {
            return {};
        }
    }));
}

} // namespace vistrel
