#include "Vistrel/services/RelaunchGate.h"

#include "Vistrel/services/TakeActivity.h"

#include <utility>

namespace vistrel {

RelaunchGate::RelaunchGate(TakeActivity* activity) : activity_(activity) {}

RelaunchGate::~RelaunchGate() {
    QObject::disconnect(observer_);
}

bool RelaunchGate::shouldPostponeRelaunch(std::function<void()> relaunch) {
    if (!activity_ || !activity_->isTakeRunning()) return false;
    pending_ = std::move(relaunch);
    QObject::disconnect(observer_);
    observer_ = QObject::connect(activity_, &TakeActivity::takeRunningChanged, activity_,
                                  [this](bool running) { onTakeRunningChanged(running); });
    return true;
}

void RelaunchGate::onTakeRunningChanged(bool running) {
    if (running || !pending_) return;
    auto relaunch = std::exchange(pending_, nullptr);
    QObject::disconnect(observer_);
    relaunch();
}

} // namespace vistrel
