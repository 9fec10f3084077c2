#include "Vistrel/services/Updater.h"

#include "Vistrel/services/UpdateSource.h"

#include <QAction>

#include <utility>

namespace vistrel {

Updater::Updater(std::unique_ptr<UpdateSource> source, TakeActivity* activity, QObject* parent)
    : QObject(parent), source_(std::move(source)), gate_(activity) {
    automaticallyChecks_ = source_->automaticallyChecksForUpdates();
    automaticallyDownloads_ = source_->automaticallyDownloadsUpdates();
    refresh();
}

Updater::~Updater() = default;

void Updater::setAutomaticallyChecks(bool on) {
    automaticallyChecks_ = on;
    source_->setAutomaticallyChecksForUpdates(automaticallyChecks_);
}

void Updater::setAutomaticallyDownloads(bool on) {
    automaticallyDownloads_ = on;
    source_->setAutomaticallyDownloadsUpdates(automaticallyDownloads_);
}

bool Updater::comesFromPackageManager() const {
    return source_->channel() == UpdateSource::Channel::packageManager;
}

std::optional<QDateTime> Updater::lastUpdateCheckDate() const {
    return source_->lastUpdateCheckDate();
}

void Updater::checkNow() {
    if (source_->canCheckForUpdates()) source_->checkForUpdates();
}

void Updater::refresh() {
    const bool canCheck = source_->canCheckForUpdates();
    if (canCheck == canCheck_) return;
    canCheck_ = canCheck;
    emit canCheckForUpdatesChanged(canCheck_);
}

QAction* Updater::makeCheckForUpdatesAction(QObject* parent) {
    auto* action = new QAction(tr("Check for Updates…"), parent);
    action->setEnabled(canCheck_);
    action->setVisible(!comesFromPackageManager());
    connect(this, &Updater::canCheckForUpdatesChanged, action, &QAction::setEnabled);
    connect(action, &QAction::triggered, this, &Updater::checkNow);
    return action;
}

} // namespace vistrel
