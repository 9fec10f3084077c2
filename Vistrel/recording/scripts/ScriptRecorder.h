#pragma once

// What the script runner asks of the application's recorder: its phase, the countdown setting,
// the target and preset of the next take, and starting, stopping and discarding it. Main thread
// only; the callbacks run on the main thread.

#include "Vistrel/platform/ScreenGrabber.h"
#include "Vistrel/recording/RecordingController.h"

#include <QString>

#include <functional>
#include <optional>

namespace vistrel {

class ScriptRecorder {
public:
    using Phase = RecordingController::Phase;

    virtual ~ScriptRecorder() = default;

    virtual Phase phase() const = 0;
    // The countdown before a take, in seconds.
    virtual int countdownSeconds() const = 0;
    virtual void setCountdownSeconds(int seconds) = 0;
    // Records the next take with the preset whose id is `text`, or whose name is `text` ignoring
    // case; false (nothing changed) when none is.
    virtual bool applyPreset(const QString& text) = 0;
    virtual std::optional<ScreenDisplay> mainDisplay() = 0;
    virtual void recordDisplay(std::uint32_t displayID) = 0;
    // The first recordable window, front to back, whose application name contains `app` ignoring
    // case or whose identifier is `app`.
    virtual std::optional<std::uint32_t> findWindow(const QString& app) = 0;
    virtual void recordWindow(std::uint32_t windowID) = 0;
    // The process of the frontmost window of another application; none without one.
    virtual std::optional<qint64> frontmostProcess() = 0;

    virtual void start() = 0;
    // Why the last start did not become a take (the recorder's own sentence), when it said.
    virtual std::optional<QString> startProblem() const { return std::nullopt; }
    // Stops the take (as a remote stop) and calls `done` once the recorder is at rest.
    virtual void stop(std::function<void()> done) = 0;
    virtual void discard(std::function<void()> done) = 0;
    // Calls `ended` whenever a take stops or is discarded, or a started take falls back to idle
    // before recording, whoever ended it.
    virtual void setOnTakeEnded(std::function<void()> ended) = 0;
};

} // namespace vistrel
