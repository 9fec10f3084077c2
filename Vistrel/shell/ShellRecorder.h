#pragma once

// What the application shell asks of the recorder: its state, and the start, stop, pause and
// discard operations that menus, hot keys, links, desktop actions and quitting trigger. The
// recording controller answers it; until one is attached the shell runs with a recorder that
// never starts. Main thread only.

#include "VistrelCore/engine/StopMethod.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace vistrel {

class ShellRecorder : public QObject {
    Q_OBJECT
public:
    enum class State { idle, countdown, preparing, recording, paused, finishing };

    using QObject::QObject;

    virtual State state() const = 0;
    // Whole seconds left while counting down.
    virtual int countdownSeconds() const = 0;
    // Whether the last start stopped because screen capture is not allowed.
    virtual bool needsScreenPermission() const = 0;

    // Starts a take from idle (refusing in any other state); `done` runs on the main thread once
    // the start has got as far as it will.
    virtual void start(std::function<void()> done) = 0;
    // Stops a recording or paused take; `done` runs once the take is finished.
    virtual void stop(StopMethod via, std::function<void()> done) = 0;
    virtual void discard() = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    // Starts when idle, cancels a countdown, stops a recording or paused take.
    virtual void toggle(StopMethod via) = 0;
    virtual void cancelCountdown() = 0;
    // Cancels a countdown or stops the take, and calls `done` once the recorder is idle. Never
    // gives up on a take whose files are still being written.
    virtual void stopAndWait(std::function<void()> done) = 0;

    // The capture options a remote start may change before it starts.
    virtual void setTargetWindow(quint64 windowID) = 0;
    virtual std::optional<QString> cameraID() const = 0;
    virtual void setCameraID(const QString& id) = 0;
    virtual std::optional<QString> microphoneID() const = 0;
    virtual void setMicrophoneID(const QString& id) = 0;
    // Forgets the project type and title chosen for the next take.
    virtual void clearNextTakeChoices() = 0;

    bool isIdle() const { return state() == State::idle; }

signals:
    void stateChanged();
};

} // namespace vistrel
