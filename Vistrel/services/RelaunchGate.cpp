#include "Vistrel/services/RelaunchGate.h"

#include "Vistrel/services/TakeActivity.h"

#include <utility>

namespace vistrel {

RelaunchGate::RelaunchGate(TakeActivity* activity) : m_activity(activity) {}

RelaunchGate::~RelaunchGate() {
    QObject::disconnect(m_observer);
}

bool RelaunchGate::shouldPostponeRelaunch(std::function<void()> relaunch) {
    if (!m_activity || !m_activity->isTakeRunning()) return false;
    m_pending = std::move(relaunch);
    QObject::disconnect(m_observer);
    m_observer = QObject::connect(m_activity, &TakeActivity::takeRunningChanged, m_activity,
                                  [this](bool running) { onTakeRunningChanged(running); });
    return true;
}

void RelaunchGate::onTakeRunningChanged(bool running) {
    if (running || !m_pending) return;
    auto relaunch = std::exchange(m_pending, nullptr);
    QObject::disconnect(m_observer);
    relaunch();
}

} // namespace vistrel
