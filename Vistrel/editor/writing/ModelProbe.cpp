#include "Vistrel/editor/writing/ModelProbe.h"

#include "Vistrel/platform/LanguageModel.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

namespace vistrel {

void probeLanguageModel(const std::shared_ptr<LanguageModel>& model, QObject* context, std::function<void(bool)> done) {
    if (!model) return;
    QPointer<QObject> target(context);
    QThreadPool::globalInstance()->start([model, target, done = std::move(done)] {
        const bool available = model->available();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [target, done, available] {
                if (target) done(available);
            },
            Qt::QueuedConnection);
    });
}

std::optional<QString> answeringModelName(const LanguageModel* model) {
    if (!model || !model->answered()) return std::nullopt;
    const QString name = model->modelName();
    const QString host = model->remoteHost();
    return (name.isEmpty() ? QCoreApplication::translate("ModelProbe", "Language model") : name) + u' ' +
           (host.isEmpty() ? QCoreApplication::translate("ModelProbe", "on this computer")
                           : QCoreApplication::translate("ModelProbe", "on %1").arg(host));
}

} // namespace vistrel
