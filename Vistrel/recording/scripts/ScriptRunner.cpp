#include "Vistrel/recording/scripts/ScriptRunner.h"

#include "Vistrel/recording/scripts/ElementSearch.h"
#include "Vistrel/recording/scripts/ScriptMotion.h"
#include "Vistrel/recording/scripts/ScriptOpener.h"
#include "Vistrel/recording/scripts/ScriptRunError.h"
#include "VistrelCore/inputs/RemoteControl.h"

#include <QMetaObject>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <limits>
#include <mutex>

namespace vistrel {

using namespace std::chrono;
using Phase = ScriptRecorder::Phase;

// What the runner's thread shares with the main thread: cancellation, shutting down, and the
// completion of work handed to the main thread.
struct ScriptRunner::Control {
    std::mutex mutex;
    std::condition_variable changed;
    std::atomic<bool> cancelled = false;
    bool shutdown = false;
    // Whether the take under way is the run's to end: set as it starts the take, cleared before
    // the run stops or discards it itself. Main thread only.
    bool ownsTake = false;

    void set(std::atomic<bool>& flag) {
        {
            std::lock_guard lock(mutex);
            flag = true;
        }
        changed.notify_all();
    }

    void cancel() { set(cancelled); }

    void shutDown() {
        {
            std::lock_guard lock(mutex);
            shutdown = true;
            cancelled = true;
        }
        changed.notify_all();
    }

    // Waits for `duration`; false when a cancellation (if `cancellable`) or shutting down ended
    // it early.
    bool sleep(nanoseconds duration, bool cancellable) {
        std::unique_lock lock(mutex);
        const bool interrupted =
            changed.wait_for(lock, duration, [&] { return shutdown || (cancellable && cancelled); });
        return !interrupted;
    }

    // Waits until `done` is set; false when shutting down ended the wait.
    bool wait(const std::shared_ptr<std::atomic<bool>>& done) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return shutdown || done->load(); });
        return done->load();
    }
};

// One run, performed on the runner's thread.
class ScriptRunner::Run {
public:
    Run(ScriptRunner& runner, RecordingScript script)
        : runner_(runner), environment_(runner.environment_), control_(runner.control_),
          script_(std::move(script)) {}

    void perform();

private:
    struct Failure {
        ScriptRunError error;
    };
    struct ShuttingDown {};

    // Runs `work` on the main thread and waits for it.
    template <class Work> void onMain(Work&& work) {
        auto done = std::make_shared<std::atomic<bool>>(false);
        std::shared_ptr<Control> control = control_;
        QMetaObject::invokeMethod(
            &runner_,
            [&work, done, control] {
                work();
                control->set(*done);
            },
            Qt::QueuedConnection);
        if (!control_->wait(done)) throw ShuttingDown{};
    }

    // Runs `work` on the main thread and waits until it calls the completion it is given.
    template <class Work> void onMainUntilDone(Work&& work) {
        auto done = std::make_shared<std::atomic<bool>>(false);
        std::shared_ptr<Control> control = control_;
        QMetaObject::invokeMethod(
            &runner_, [&work, done, control] { work([done, control] { control->set(*done); }); },
            Qt::QueuedConnection);
        if (!control_->wait(done)) throw ShuttingDown{};
    }

    void sleep(nanoseconds duration) {
        if (control_->sleep(duration, true)) return;
        if (isShuttingDown()) throw ShuttingDown{};
        throw Failure{{ScriptRunError::Kind::cancelled, {}}};
    }
    void sleepSeconds(double seconds) {
        sleep(duration_cast<nanoseconds>(duration<double>(std::max(0.0, seconds))));
    }
    void checkCancellation() {
        if (!control_->cancelled) return;
        if (isShuttingDown()) throw ShuttingDown{};
        throw Failure{{ScriptRunError::Kind::cancelled, {}}};
    }
    bool isShuttingDown() {
        std::lock_guard lock(control_->mutex);
        return control_->shutdown;
    }

    Phase phase() {
        Phase current = Phase::idle;
        onMain([&] { current = environment_.recorder->phase(); });
        return current;
    }

    void prepare();
    void startTake();
    void performStep(const RecordingScript::Step& step);
    void open(const QString& target, const std::optional<QString>& app);
    std::optional<QPointF> locate(const QString& label);
    void glide(QPointF target);
    void click(QPointF point);
    void cleanUp();
    void restoreCountdown();

    ScriptRunner& runner_;
    const Environment& environment_;
    std::shared_ptr<Control> control_;
    const RecordingScript script_;
    bool startRequested_ = false;
    std::optional<int> savedCountdown_;
};

void ScriptRunner::Run::perform() {
    try {
        try {
            prepare();
            startTake();
            sleepSeconds(script_.padding);
            for (std::size_t i = 0; i < script_.steps.size(); ++i) {
                checkCancellation();
                onMain([&] { runner_.setStepIndex(int(i)); });
                performStep(script_.steps[i]);
                sleep(kAfterStep);
            }
            sleepSeconds(script_.padding);
            onMainUntilDone([&](std::function<void()> done) {
                control_->ownsTake = false;
                environment_.recorder->stop(std::move(done));
            });
            restoreCountdown();
            onMain([&] { runner_.setRunning(std::nullopt); });
        } catch (const Failure& failure) {
            if (startRequested_) cleanUp();
            restoreCountdown();
            const QString sentence =
                QObject::tr("Script “%1” stopped: %2").arg(shownName(script_), failure.error.description());
            onMain([&] {
                if (environment_.showNotice) environment_.showNotice(sentence);
                runner_.setRunning(std::nullopt);
            });
        }
    } catch (const ShuttingDown&) {
        // The application is going away; its recorder finishes or discards the take itself.
    }
}

void ScriptRunner::Run::prepare() {
    if (!environment_.accessibility->isTrusted()) throw Failure{{ScriptRunError::Kind::accessibility, {}}};
    if (phase() != Phase::idle) throw Failure{{ScriptRunError::Kind::recorderBusy, {}}};
    onMain([&] {
        runner_.setRunning(script_);
        runner_.setStepIndex(0);
    });
    if (script_.preset) onMain([&] { environment_.recorder->applyPreset(*script_.preset); });
    if (script_.app) {
        open(*script_.app, std::nullopt);
        sleep(kAppSettle);
        onMain([&] {
            ScriptRecorder& recorder = *environment_.recorder;
            if (const auto window = recorder.findWindow(*script_.app)) recorder.recordWindow(*window);
        });
    } else {
        onMain([&] {
            ScriptRecorder& recorder = *environment_.recorder;
            if (const auto display = recorder.mainDisplay()) recorder.recordDisplay(display->id);
        });
    }
}

void ScriptRunner::Run::startTake() {
    onMain([&] {
        ScriptRecorder& recorder = *environment_.recorder;
        savedCountdown_ = recorder.countdownSeconds();
        recorder.setCountdownSeconds(0);
        control_->ownsTake = true;
        recorder.start();
    });
    startRequested_ = true;
    for (int check = 0; check < kStartChecks; ++check) {
        if (phase() == Phase::recording) return;
        sleep(kStartCheckInterval);
    }
    if (phase() == Phase::recording) return;
    QString problem;
    onMain([&] { problem = environment_.recorder->startProblem().value_or(QString()); });
    throw Failure{{ScriptRunError::Kind::recordingDidNotStart, problem}};
}

void ScriptRunner::Run::performStep(const RecordingScript::Step& step) {
    using Step = RecordingScript::Step;
    SyntheticEvents& events = *environment_.events;
    if (const auto* open = std::get_if<Step::Open>(&step.action)) {
        this->open(open->target, script_.app);
    } else if (const auto* wait = std::get_if<Step::Wait>(&step.action)) {
        sleepSeconds(wait->seconds);
    } else if (const auto* click = std::get_if<Step::Click>(&step.action)) {
        const std::optional<QPointF> centre = locate(click->target);
        if (!centre) throw Failure{{ScriptRunError::Kind::elementNotFound, click->target}};
        glide(*centre);
        this->click(*centre);
    } else if (const auto* point = std::get_if<Step::Point>(&step.action)) {
        std::optional<ScreenDisplay> display;
        onMain([&] { display = environment_.recorder->mainDisplay(); });
        if (!display) return;
        const QRectF bounds(display->frame);
        const QPointF target(bounds.left() + point->x * bounds.width(),
                             bounds.top() + point->y * bounds.height());
        glide(target);
        this->click(target);
    } else if (const auto* hover = std::get_if<Step::Hover>(&step.action)) {
        const std::optional<QPointF> centre = locate(hover->target);
        if (!centre) throw Failure{{ScriptRunError::Kind::elementNotFound, hover->target}};
        glide(*centre);
    } else if (const auto* type = std::get_if<Step::Type>(&step.action)) {
        const std::vector<QString> characters = ScriptMotion::characters(type->text);
        for (std::size_t i = 0; i < characters.size(); ++i) {
            checkCancellation();
            events.typeCharacter(characters[i]);
            sleep(ScriptMotion::typingPause(int(i), characters[i]));
        }
    } else if (const auto* key = std::get_if<Step::Key>(&step.action)) {
        if (const std::optional<KeyChord> chord = KeyChord::parse(key->chord)) events.pressChord(*chord);
    } else if (const auto* scroll = std::get_if<Step::Scroll>(&step.action)) {
        constexpr std::int64_t kLow = std::numeric_limits<std::int32_t>::min();
        constexpr std::int64_t kHigh = std::numeric_limits<std::int32_t>::max();
        events.scroll(std::int32_t(std::clamp(scroll->amount, kLow, kHigh)));
    }
}

void ScriptRunner::Run::open(const QString& target, const std::optional<QString>& app) {
    std::optional<ScriptRunError> failure;
    onMain([&] { failure = ScriptOpener(*environment_.launcher).open(target, app); });
    if (failure) throw Failure{*failure};
    sleep(kOpenSettle);
}

std::optional<QPointF> ScriptRunner::Run::locate(const QString& label) {
    for (int search = 0; search < kSearches; ++search) {
        std::optional<qint64> process;
        onMain([&] { process = environment_.recorder->frontmostProcess(); });
        if (!process) return std::nullopt;
        if (std::unique_ptr<AccessibleTree::Node> application =
                environment_.accessibility->application(*process)) {
            if (const auto centre = ElementSearch::find(*application, label, control_->cancelled))
                return centre;
        }
        checkCancellation();
        sleep(kSearchInterval);
    }
    return std::nullopt;
}

void ScriptRunner::Run::glide(QPointF target) {
    SyntheticEvents& events = *environment_.events;
    const QPointF start = events.pointerLocation().value_or(target);
    for (const QPointF& point : ScriptMotion::glide(start, target)) {
        events.movePointer(point);
        sleep(ScriptMotion::kMoveInterval);
    }
}

void ScriptRunner::Run::click(QPointF point) {
    SyntheticEvents& events = *environment_.events;
    events.pressLeftButton(point);
    // The button always comes up again, even when the run is cancelled while it is held.
    const bool held = control_->sleep(ScriptMotion::kButtonHeld, true);
    events.releaseLeftButton(point);
    if (!held) checkCancellation();
}

// Discards the take this run asked for once it has left the countdown and preparation. Not
// cancellable: a cancelled run still cleans up.
void ScriptRunner::Run::cleanUp() {
    onMain([&] { control_->ownsTake = false; });
    const auto deadline = steady_clock::now() + kCleanUpLimit;
    Phase current = phase();
    while ((current == Phase::countdown || current == Phase::preparing) && steady_clock::now() < deadline) {
        if (!control_->sleep(kStartCheckInterval, false)) throw ShuttingDown{};
        current = phase();
    }
    if (current == Phase::recording || current == Phase::paused)
        onMainUntilDone(
            [&](std::function<void()> done) { environment_.recorder->discard(std::move(done)); });
}

void ScriptRunner::Run::restoreCountdown() {
    if (!savedCountdown_) return;
    onMain([&] { environment_.recorder->setCountdownSeconds(*savedCountdown_); });
    savedCountdown_.reset();
}

// ---- ScriptRunner ------------------------------------------------------------------------

ScriptRunner::ScriptRunner(Environment environment, QObject* parent)
    : QObject(parent), environment_(std::move(environment)), control_(std::make_shared<Control>()) {
    environment_.recorder->setOnTakeEnded([this] { takeEnded(); });
}

ScriptRunner::~ScriptRunner() {
    environment_.recorder->setOnTakeEnded({});
    control_->shutDown();
    if (thread_.joinable()) thread_.join();
}

QString ScriptRunner::shownName(const RecordingScript& script) {
    return RemoteControl::cleanedText(script.name, RemoteControl::kShownTextMaxLength).value_or(QString());
}

void ScriptRunner::run(const RecordingScript& script) {
    if (busy_) {
        if (environment_.showNotice)
            environment_.showNotice(tr("Script “%1” wasn't started: another script is still running. Stop it "
                                       "with Stop script in the control bar or the tray, or wait until it ends.")
                                        .arg(shownName(script)));
        return;
    }
    busy_ = true;
    if (thread_.joinable()) thread_.join();
    control_->cancelled = false;
    thread_ = std::thread([this, script] {
        Run(*this, script).perform();
        QMetaObject::invokeMethod(this, &ScriptRunner::runEnded, Qt::QueuedConnection);
    });
}

void ScriptRunner::cancel() {
    if (busy_) control_->cancel();
}

void ScriptRunner::takeEnded() {
    if (busy_ && control_->ownsTake) cancel();
}

void ScriptRunner::setRunning(std::optional<RecordingScript> script) {
    running_ = std::move(script);
    emit runningChanged();
}

void ScriptRunner::setStepIndex(int index) {
    if (stepIndex_ == index) return;
    stepIndex_ = index;
    emit stepIndexChanged(index);
}

void ScriptRunner::runEnded() {
    if (thread_.joinable()) thread_.join();
    busy_ = false;
    emit finished();
}

} // namespace vistrel
