#pragma once

// Performs a recording script as a scripted take: prepares the recorder (preset, target, no
// countdown), starts the take, clicks, types, presses keys and scrolls with synthetic input while
// it runs, and stops it at the end. Elements are found by label through the accessibility tree of
// the frontmost application, and the pointer glides to them instead of jumping. A run that fails
// discards the take it started and says why in the application's notice; a take the user was
// already making is never touched.
//
// Threads: the object and its signals live on the main thread, as do the recorder, the launcher
// and the notice. The run itself goes on a thread of its own, where it sleeps, walks the
// accessibility tree and posts input, so the interface and the recorder stay responsive; it does
// everything that touches the recorder or the launcher on the main thread and waits for it. The
// destructor cancels a run and waits for its thread, which never waits for the main thread then.

#include "Vistrel/platform/AccessibleTree.h"
#include "Vistrel/platform/ApplicationLauncher.h"
#include "Vistrel/platform/SyntheticEvents.h"
#include "Vistrel/recording/scripts/ScriptRecorder.h"
#include "VistrelCore/inputs/RecordingScript.h"

#include <QObject>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

namespace vistrel {

class ScriptRunner : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kAppSettle{1200};
    static constexpr std::chrono::milliseconds kOpenSettle{800};
    static constexpr int kStartChecks = 100;
    static constexpr std::chrono::milliseconds kStartCheckInterval{100};
    static constexpr std::chrono::milliseconds kAfterStep{350};
    static constexpr int kSearches = 10;
    static constexpr std::chrono::milliseconds kSearchInterval{300};
    static constexpr std::chrono::seconds kCleanUpLimit{30};

    struct Environment {
        ScriptRecorder* recorder = nullptr;      // main thread
        ApplicationLauncher* launcher = nullptr; // main thread
        SyntheticEvents* events = nullptr;       // the run's thread
        AccessibleTree* accessibility = nullptr; // the run's thread
        // Puts a sentence into the application's notice (main thread).
        std::function<void(const QString&)> showNotice;
    };

    // Everything in `environment` must outlive the runner.
    explicit ScriptRunner(Environment environment, QObject* parent = nullptr);
    ~ScriptRunner() override;

    // Starts performing `script` and returns at once. While an earlier run has not ended (its
    // failure handling included) the request is refused with a notice that says so.
    void run(const RecordingScript& script);
    // Ends the run at its next cancellation point (before a step or a typed character, or in any
    // pause); it then fails with "The script was stopped." and discards the take it started.
    void cancel();

    // A script's name as notices show it: without control and invisible characters, on one line,
    // cut to a readable length (as the consent shows it).
    static QString shownName(const RecordingScript& script);

    bool isBusy() const { return busy_; }
    // The script being performed, once the run is past its preconditions.
    const std::optional<RecordingScript>& running() const { return running_; }
    // The step being performed, from 0; keeps its value after the run.
    int stepIndex() const { return stepIndex_; }

signals:
    void runningChanged();
    void stepIndexChanged(int index);
    // The run is over, whichever way it ended.
    void finished();

private:
    class Run;
    struct Control;

    void setRunning(std::optional<RecordingScript> script);
    void setStepIndex(int index);
    void runEnded();
    // The recorder's take ended; when the run did not end it itself (the user stopped or
    // discarded it), the run stops too instead of driving the desktop on.
    void takeEnded();

    Environment environment_;
    std::shared_ptr<Control> control_;
    std::thread thread_;
    bool busy_ = false;
    std::optional<RecordingScript> running_;
    int stepIndex_ = 0;
};

} // namespace vistrel
