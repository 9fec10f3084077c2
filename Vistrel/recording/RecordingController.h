#pragma once

// The application's one recorder: holds what the next take records, runs one take at a time
// through its state machine (idle → preparing → countdown → recording ⇄ paused → finishing →
// idle), owns the take's objects from preparation to teardown and publishes what the HUD, the
// pill, the control bar and the tray show.
//
// Threads: every public method and signal is on the main thread. Stopping a take blocks on its
// writers (up to 30 s each), so the capture objects are stopped on one worker thread while the
// main thread stays free, and the finalizing (the picture read around clicks and typing, seconds
// for a long take) runs on a worker too, on copies of the package, project and log of its own;
// the state is `finishing` meanwhile, so no command touches the take's objects, and the
// controller's destructor waits for that worker, so a running writer is never destroyed. stop(), discard() and stopAndWait() answer a future that finishes when the recorder
// is at rest again; callers that must not go on before (quitting) wait for it.

#include "Vistrel/platform/CaptureDevices.h"
#include "Vistrel/platform/ElementLocator.h"
#include "Vistrel/platform/InputEventSource.h"
#include "Vistrel/platform/OwnWindows.h"
#include "Vistrel/platform/PermissionProbes.h"
#include "Vistrel/platform/SystemEvents.h"
#include "Vistrel/capture/CaptureOptions.h"
#include "Vistrel/capture/ScreenSource.h"
#include "Vistrel/capture/TakeFigures.h"
#include "Vistrel/recording/TakeWindows.h"
#include "Vistrel/recording/overlays/TakeFurniture.h"
#include "Vistrel/services/TakeActivity.h"
#include "VistrelCore/engine/StopMethod.h"
#include "VistrelCore/inputs/InputLogJournalWriter.h"
#include "VistrelCore/project/Project.h"
#include "VistrelCore/project/ProjectPackage.h"

#include <QDateTime>
#include <QFuture>
#include <QPointer>
#include <QPromise>
#include <QStringList>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <exception>
#include <functional>
#include <mutex>
#include <memory>
#include <optional>
#include <thread>

namespace vistrel {

class DeviceCapture;
class InputMonitor;
class RecordingClock;

// Makes the take's screen source for its target, writing into `writer` on `clock`.
using ScreenSourceFactory =
    std::function<std::unique_ptr<ScreenSource>(const CaptureTarget& target, RecordingWriter& writer, RecordingClock& clock)>;

class RecordingController final : public TakeActivity {
    Q_OBJECT
public:
    enum class Phase { countdown, idle, preparing, recording, paused, finishing };
    struct State {
        Phase phase = Phase::idle;
        int secondsLeft = 0; // countdown only
        bool operator==(const State&) const = default;
    };

    // Where a take's parts come from. Everything may be left empty: no devices means no
    // microphone or camera, no input source means no input log, no permission check means
    // allowed, no disk query means the space is unknown (and enough), no windows, events or
    // hot keys mean none.
    struct Environment {
        ScreenSourceFactory makeScreenSource;
        CaptureDevices* devices = nullptr;
        std::function<std::unique_ptr<InputEventSource>()> makeInputSource;
        ElementLocator* elementLocator = nullptr;
        // Presses on our windows that stay on top (the take's bar) stay out of the input log.
        const OwnWindows* ownWindows = nullptr;
        // Re-reads and answers a capability (screen, microphone, camera).
        std::function<bool(PermissionKind)> isGranted;
        std::function<std::optional<qint64>()> freeDiskSpace = [] { return RecordingController::freeDiskSpace(); };
        TakeWindows* windows = nullptr;
        // The countdown, camera bubble, status item and control bar of a take.
        TakeFurniture* furniture = nullptr;
        // Whether display and area takes leave our windows out (ScreenGrabber::keepsOwnWindowsOut);
        // where they do not, the take's windows stay off the screen.
        bool ownWindowsKeptOut = true;
        SystemEvents* systemEvents = nullptr;
        // The labels of the application's hot keys (KeyNames::chordText), left out of input logs.
        std::function<QStringList()> hotKeyLabels;
        // Puts a sentence into the application's notice banner.
        std::function<void(const QString&)> showNotice;
        // Takes that sentence down again, unless another has replaced it since.
        std::function<void(const QString&)> withdrawNotice;
        // Stores the options and the countdown as the user's recording defaults.
        std::function<void(const CaptureOptions&, int countdownSeconds)> saveOptions;
        // Fills in defaults left to be looked up after start-up, before a take starts.
        std::function<void(CaptureOptions&)> settleOptions;
        // Fills in those of them answered so far, without waiting for the rest.
        std::function<void(CaptureOptions&)> fillSettledOptions;
        // The microphone they filled in, with its name as looked up, once.
        std::function<std::optional<CaptureDeviceInfo>()> takeFilledMicrophone;
        std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
        QString appVersion;
        // Receives each finished take's performance figures (TakeFigures::json) for the
        // diagnostics; none keeps them nowhere.
        std::function<void(const QByteArray&)> takeFigures;
        // Options of every writer of a take (queue sizes, encoder speed).
        RecordingWriter::Options writerOptions;
        std::chrono::milliseconds countdownStep{1000};
        std::chrono::milliseconds tickInterval{250};
        std::chrono::milliseconds flushInterval{5000};
    };

    static constexpr qint64 kMinimumStartBytes = 2'147'483'648;  // 2 GiB
    static constexpr qint64 kMinimumRunningBytes = 524'288'000;  // 500 MiB
    static constexpr int kDiskCheckTicks = 20;
    // The take's furniture waits for the first picture, at most this many ticks.
    static constexpr int kFurnitureWaitTicks = 4;
    static constexpr int kKeepUpCheckTicks = 4;

    explicit RecordingController(Environment environment, QObject* parent = nullptr);
    ~RecordingController() override;

    // ---- Published values --------------------------------------------------------------------
    State state() const { return state_; }
    double elapsed() const { return elapsed_; }
    int ticks() const { return ticks_; }
    const std::optional<QString>& lastError() const { return lastError_; }
    bool needsScreenPermission() const { return needsScreenPermission_; }
    // Whether the desktop let no screen be recorded at the last start (until a take's screen starts).
    bool screenRefused() const { return screenRefused_; }
    bool isTakeRunning() const override { return state_.phase != Phase::idle; }
    // What the take has lost so far because the machine could not keep up, in words; none while
    // it keeps up. Checked every second of a take and once more as it finishes.
    const std::optional<QString>& keepUpWarning() const { return keepUpWarning_; }
    // The take's microphone level, 0…1, while it records or is paused; 0 otherwise or without one.
    double microphoneLevel() const;

    CaptureOptions options;
    int countdownSeconds = 3;
    bool showsCountdownOverlay = true;
    // Whether the teleprompter shows during the next takes; never stored.
    bool showTeleprompter = false;
    // The user's notes toggles (HUD, pill, record panel): sets the choice and tells notesToggled.
    void setShowTeleprompter(bool on) {
        showTeleprompter = on;
        emit notesToggled(on);
    }
    QString presetID;
    std::optional<QString> projectTypeID;
    std::optional<QString> projectTitle;
    std::optional<double> takeLimit;
    // What the next take makes: a video, or the GIF a GIF capture borrows the recorder for.
    enum class TakeKind { video, gif };
    TakeKind takeKind = TakeKind::video;
    // Told about the next finished take instead of onFinished and takeFinished, once.
    std::function<void(const ProjectPackage&)> finishOverride;
    // Told about every finished take.
    std::function<void(const ProjectPackage&)> onFinished;
    // The teleprompter's part in a take: told when the capture starts (the recorded display, none
    // for other targets, and whether a microphone records), about every buffer of the take's
    // microphone (on the microphone's own thread), and back at idle (with the package when the
    // take was saved).
    struct TakeHooks {
        std::function<void(std::optional<std::uint32_t> display, bool hasMic)> started;
        std::function<void(const AudioSample&)> microphone;
        std::function<void(const std::optional<QString>& package)> ended;
        // The take's first frame is in: a window of ours shown from now on is kept out of it.
        std::function<void()> captured;
    };
    TakeHooks takeHooks;

    // ---- Commands ----------------------------------------------------------------------------
    // Starts a take when idle: permission, free space, options saved (without a take limit),
    // preparation, windows put away, countdown. Refusals show in lastError and the notice.
    void start();
    // Stops a recording or paused take and finishes it; the future finishes at idle.
    QFuture<void> stop(StopMethod via);
    // idle → start; countdown → cancel; recording, paused → stop; otherwise nothing.
    void toggle(StopMethod via);
    void pause();
    void resume();
    // Abandons a running take and deletes its package, or cancels a countdown.
    QFuture<void> discard();
    void cancelCountdown();
    // The next takes' target, with the words that name it ("Chromium — Docs"): the HUD, the
    // record panel and the Hub set the one target here and follow targetChanged. A name belongs
    // to its target: another target has none until it is named.
    void setTarget(const CaptureTarget& target, const std::optional<QString>& name = std::nullopt);
    std::optional<QString> targetName() const;
    // Fills in what the defaults looked up after launch left open, once. Choices and borrowed
    // takes (which put the options back afterwards) settle first, so the late answer never
    // replaces what the user chose nor lands in a copy that is put back.
    void settleOptions();
    // Fills in what of them has been answered already (the default microphone, which the Hub
    // shows), leaving the rest to settle later.
    void fillSettledOptions();
    // The microphone those defaults filled in, as the look-up found it (its name included), for
    // the first to show it; after that, or when none was filled in, nothing.
    std::optional<CaptureDeviceInfo> takeFilledMicrophone();
    // The microphone of the next takes; none records no narration. It is the user's choice: the
    // defaults looked up after launch are filled in first, so they never replace it.
    void chooseMicrophone(const std::optional<QString>& id);
    // Stores the options and the countdown as the user's recording defaults, as a start does.
    // What the late defaults left open is filled in first, so the stored options are whole.
    void saveOptions();
    // Brings the recorder to rest before quitting: a running take is finished (stopped via
    // remote), a countdown cancelled, a preparation or finish waited for.
    QFuture<void> stopAndWait();

    // The free bytes of the volume holding the projects folder (made when missing).
    static std::optional<qint64> freeDiskSpace();

    // ---- Take read-outs (tests and the HUD) ---------------------------------------------------
    const QStringList& diagnostics() const { return diagnostics_; }
    const std::optional<QString>& micProblem() const { return micProblem_; }
    const std::optional<QString>& cameraProblem() const { return cameraProblem_; }
    std::optional<ProjectPackage> package() const { return package_; }
    bool takeHooksStarted() const { return takeHooksStarted_; }
    ScreenSource* screen() const { return screen_.get(); }
    RecordingWriter* screenWriter() const { return screenWriter_.get(); }

signals:
    void stateChanged(vistrel::RecordingController::State state);
    void elapsedChanged(double seconds);
    void lastErrorChanged();
    void keepUpWarningChanged();
    void targetChanged();
    // The microphone of the next take changed: chosen, or filled in by the late defaults. What the
    // Hub and the HUD show of it follows.
    void microphoneChanged();
    // The next take's choices were stored (from the Hub, the HUD or the record panel): what each
    // of them shows follows, so a switch set in one reads the same in the others.
    void optionsSaved();
    void notesToggled(bool on);

private:
    struct StopResult {
        std::optional<QString> micFile;
        std::optional<QString> cameraFile;
        // Where the files end, on the recording clock.
        std::optional<double> recordedSeconds;
    };
    // The periodic append to the take's input journal. Finishing closes it under the mutex
    // before the final log is written, so a flush that is late never writes after it.
    struct FlushGuard {
        explicit FlushGuard(const QString& journalPath) : journal(journalPath) {}
        std::mutex mutex;
        bool closed = false;
        std::atomic<bool> running = false;
        std::thread thread;
        InputLogJournalWriter journal;
        // Main thread: a failed append is told once a take.
        bool failureReported = false;
    };

    void setState(State state);
    // Tells the take hooks that the take is over, once per started take.
    void endTakeHooks();
    void setPhase(Phase phase) { setState({phase, 0}); }
    void setLastError(std::optional<QString> message);
    void notify(const QString& message);
    void restoreHiddenWindows();
    // The display the furniture goes on: a display or area target's, else none.
    std::optional<std::uint32_t> targetDisplay() const;
    void showCountdownBadge();
    void removeFurniture();
    // Once the first picture is in (or it is late): our panels then appear over a desktop the
    // grabber has already seen, so it can paint them out with what lies beneath.
    void showFurnitureWhenCaptured(const std::optional<double>& time);

    // Preparation and teardown.
    void prepare();
    QString takeTitle() const;
    void prepareDevice(CaptureKind kind);
    void releaseTake(bool discardPackage);

    // Countdown and capture start.
    void runCountdownStep();
    void beginCapture();
    void discardCancelledTake();
    // A take that failed to prepare or start: its package goes, the message is shown, idle again.
    void abandonTake(const QString& message);
    void noteScreenRefusal(const std::exception& error);

    // Supervision.
    void tick();
    void flush();
    void reportJournalFailure(const std::weak_ptr<FlushGuard>& take, const QString& reason);
    void stopAfterFailure(const QString& message);
    // A stream of the take failed while it runs: said now and in the take's log.
    void noteStreamFailure(const QString& stream, const QString& sentence);
    void pauseForSystemEvent(SystemEvents::Event event);
    // Measures what the take lost in its first `recordedSeconds` and publishes the warning.
    void checkKeepingUp(double recordedSeconds);
    // The take's figures for the diagnostics, once its writers are done.
    void reportFigures(const StopResult& result);
    void setKeepUpWarning(std::optional<QString> warning);
    void stopTimers();

    // Stopping and finishing.
    enum class EndTime { none, whenScreenStops };
    StopResult stopCaptureObjects(EndTime endTime);
    void runOffMainThread(std::function<void()> work, std::function<void()> then);
    void finishStop(StopMethod via, StopResult result);
    void finishTake(StopMethod via, const StopResult& result);
    // Once the take is finalized (or failed to be): the Studio opens on it, or the failure is told.
    void openFinishedTake(const ProjectPackage& package, QStringList notices, const std::exception_ptr& failure);
    void applyRecordingChoices(Project& project);
    void endAtIdle(bool restoreToFront);
    QFuture<void> restFuture();
    void settleRest();

    Environment env_;
    State state_;
    double elapsed_ = 0;
    int ticks_ = 0;
    std::optional<QString> lastError_;
    // What this recorder put into the notice banner last: everything said since the take was
    // asked for (takeNotices_), together.
    std::optional<QString> postedNotice_;
    QStringList takeNotices_;
    // The take's clicks and keys could not be read: said again in its Heads up.
    bool pressesMissing_ = false;
    bool needsScreenPermission_ = false;
    bool screenRefused_ = false;
    bool missingPressesNoticeShown_ = false;
    std::optional<QString> keepUpWarning_;
    TakeFigures::Start figuresStart_;
    std::chrono::steady_clock::time_point stopAsked_;
    std::optional<std::pair<CaptureTarget, QString>> targetName_;

    // The take's objects, from preparation to teardown.
    std::optional<ProjectPackage> package_;
    bool takeHooksStarted_ = false;
    std::optional<QString> savedPackage_;
    std::optional<Project> project_;
    std::unique_ptr<RecordingClock> clock_;
    std::unique_ptr<RecordingWriter> screenWriter_;
    std::unique_ptr<ScreenSource> screen_;
    std::unique_ptr<DeviceCapture> mic_;
    std::unique_ptr<DeviceCapture> camera_;
    std::shared_ptr<CameraPreviewFeed> cameraFeed_;
    std::unique_ptr<InputEventSource> inputSource_;
    std::unique_ptr<InputMonitor> input_;
    QStringList diagnostics_;
    std::optional<QString> micProblem_;
    std::optional<QString> cameraProblem_;
    std::optional<QString> systemAudioProblem_;
    QStringList deviceNotes_;

    // Ticks left before the furniture shows without a first picture; -1 once it is shown.
    int furnitureWait_ = -1;
    // Said once per run: every later take on this desktop is the same.
    bool ownWindowsNoticeShown_ = false;
    QTimer countdownTimer_;
    int countdownLeft_ = 0;
    QTimer ticker_;
    QTimer flushTimer_;
    std::shared_ptr<FlushGuard> flush_;
    QMetaObject::Connection systemObserver_;

    // The worker that stops a take's capture objects; joined before they are released.
    std::thread worker_;
    // Finishes when the recorder next reaches idle.
    std::shared_ptr<QPromise<void>> rest_;
};

} // namespace vistrel
