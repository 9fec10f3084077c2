#include "Vistrel/services/Updater.h"

#include "Vistrel/services/UpdateSource.h"

#include <QAction>

#include <utility>

namespace vistrel {

Updater::Updater(std::unique_ptr<UpdateSource> source, TakeActivity* activity, QObject* parent)
    : QObject(parent), m_source(std::move(source)), m_gate(activity) {
    m_automaticallyChecks = m_source->automaticallyChecksForUpdates();
    m_automaticallyDownloads = m_source->automaticallyDownloadsUpdates();
    refresh();
}

Updater::~Updater() = default;

void Updater::setAutomaticallyChecks(bool on) {
    m_automaticallyChecks = on;
    m_source->setAutomaticallyChecksForUpdates(m_automaticallyChecks);
}

void Updater::setAutomaticallyDownloads(bool on) {
    m_automaticallyDownloads = on;
    m_source->setAutomaticallyDownloadsUpdates(m_automaticallyDownloads);
}

std::optional<QDateTime> Updater::lastUpdateCheckDate() const {
    return m_source->lastUpdateCheckDate();
}

void Updater::checkNow() {
    if (m_source->canCheckForUpdates()) m_source->checkForUpdates();
}

void Updater::refresh() {
    const bool canCheck = m_source->canCheckForUpdates();
    if (canCheck == m_canCheck) return;
    m_canCheck = canCheck;
    emit canCheckForUpdatesChanged(m_canCheck);
}

QAction* Updater::makeCheckForUpdatesAction(QObject* parent) {
    auto* action = new QAction(tr("Check for Updates…"), parent);
    action->setEnabled(m_canCheck);
    connect(this, &Updater::canCheckForUpdatesChanged, action, &QAction::setEnabled);
    connect(action, &QAction::triggered, this, &Updater::checkNow);
    return action;
}

} // namespace vistrel
