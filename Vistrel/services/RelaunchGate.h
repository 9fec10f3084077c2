#pragma once

// Holds back the relaunch that installs an update while a take runs, and lets it go once, as soon
// as the recorder is idle again. Main thread only.

#include <QMetaObject>
#include <QPointer>

#include <functional>

namespace vistrel {

class TakeActivity;

class RelaunchGate {
public:
    explicit RelaunchGate(TakeActivity* activity);
    ~RelaunchGate();
    RelaunchGate(const RelaunchGate&) = delete;
    RelaunchGate& operator=(const RelaunchGate&) = delete;

    // True when the relaunch must wait: `relaunch` is kept (replacing one kept earlier) and runs
    // once when the take ends. False when nothing is recorded: the caller relaunches now and
    // nothing is kept.
    bool shouldPostponeRelaunch(std::function<void()> relaunch);

    bool hasPendingRelaunch() const { return static_cast<bool>(pending_); }

private:
    void onTakeRunningChanged(bool running);

    QPointer<TakeActivity> activity_;
    std::function<void()> pending_;
    QMetaObject::Connection observer_;
};

} // namespace vistrel
