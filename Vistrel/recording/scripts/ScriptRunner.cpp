#include "Vistrel/recording/scripts/ScriptRunner.h"

#include "Vistrel/recording/scripts/ElementSearch.h"
#include "Vistrel/recording/scripts/ScriptMotion.h"
#include "Vistrel/recording/scripts/ScriptOpener.h"
#include "Vistrel/recording/scripts/ScriptRunError.h"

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
        : m_runner(runner), m_environment(runner.m_environment), m_control(runner.m_control),
          m_script(std::move(script)) {}

    void perform();

private:
    struct Failure {
        ScriptRunError error;
    };
    struct ShuttingDown {};

    // Runs `work` on the main thread and waits for it.
    template <class Work> void onMain(Work&& work) {
        auto done = std::make_shared<std::atomic<bool>>(false);
        std::shared_ptr<Control> control = m_control;
        QMetaObject::invokeMethod(
            &m_runner,
            [&work, done, control] {
                work();
                control->set(*done);
            },
            Qt::QueuedConnection);
        if (!m_control->wait(done)) throw ShuttingDown{};
    }

    // Runs `work` on the main thread and waits until it calls the completion it is given.
    template <class Work> void onMainUntilDone(Work&& work) {
        auto done = std::make_shared<std::atomic<bool>>(false);
        std::shared_ptr<Control> control = m_control;
        QMetaObject::invokeMethod(
            &m_runner, [&work, done, control] { work([done, control] { control->set(*done); }); },
            Qt::QueuedConnection);
        if (!m_control->wait(done)) throw ShuttingDown{};
    }

    void sleep(nanoseconds duration) {
        if (m_control->sleep(duration, true)) return;
        if (isShuttingDown()) throw ShuttingDown{};
        throw Failure{{ScriptRunError::Kind::cancelled, {}}};
    }
    void sleepSeconds(double seconds) {
        sleep(duration_cast<nanoseconds>(duration<double>(std::max(0.0, seconds))));
    }
    void checkCancellation() {
        if (!m_control->cancelled) return;
        if (isShuttingDown()) throw ShuttingDown{};
        throw Failure{{ScriptRunError::Kind::cancelled, {}}};
    }
    bool isShuttingDown() {
        std::lock_guard lock(m_control->mutex);
        return m_control->shutdown;
    }

    Phase phase() {
        Phase current = Phase::idle;
        onMain([&] { current = m_environment.recorder->phase(); });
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

    ScriptRunner& m_runner;
    const Environment& m_environment;
    std::shared_ptr<Control> m_control;
    const RecordingScript m_script;
    bool m_startRequested = false;
    std::optional<int> m_savedCountdown;
};

void ScriptRunner::Run::perform() {
    try {
        try {
            prepare();
            startTake();
            sleepSeconds(m_script.padding);
            for (std::size_t i = 0; i < m_script.steps.size(); ++i) {
                checkCancellation();
                onMain([&] { m_runner.setStepIndex(int(i)); });
                performStep(m_script.steps[i]);
                sleep(kAfterStep);
            }
            sleepSeconds(m_script.padding);
            onMainUntilDone(
                [&](std::function<void()> done) { m_environment.recorder->stop(std::move(done)); });
            restoreCountdown();
            onMain([&] { m_runner.setRunning(std::nullopt); });
        } catch (const Failure& failure) {
            if (m_startRequested) cleanUp();
            restoreCountdown();
            const QString sentence =
                QObject::tr("Script “%1” stopped: %2").arg(m_script.name, failure.error.description());
            onMain([&] {
                if (m_environment.showNotice) m_environment.showNotice(sentence);
                m_runner.setRunning(std::nullopt);
            });
        }
    } catch (const ShuttingDown&) {
        // The application is going away; its recorder finishes or discards the take itself.
    }
}

void ScriptRunner::Run::prepare() {
    if (!m_environment.accessibility->isTrusted()) throw Failure{{ScriptRunError::Kind::accessibility, {}}};
    if (phase() != Phase::idle) throw Failure{{ScriptRunError::Kind::recorderBusy, {}}};
    onMain([&] {
        m_runner.setRunning(m_script);
        m_runner.setStepIndex(0);
    });
    if (m_script.preset) onMain([&] { m_environment.recorder->applyPreset(*m_script.preset); });
    if (m_script.app) {
        open(*m_script.app, std::nullopt);
        sleep(kAppSettle);
        onMain([&] {
            ScriptRecorder& recorder = *m_environment.recorder;
            if (const auto window = recorder.findWindow(*m_script.app)) recorder.recordWindow(*window);
        });
    } else {
        onMain([&] {
            ScriptRecorder& recorder = *m_environment.recorder;
            if (const auto display = recorder.mainDisplay()) recorder.recordDisplay(display->id);
        });
    }
}

void ScriptRunner::Run::startTake() {
    onMain([&] {
        ScriptRecorder& recorder = *m_environment.recorder;
        m_savedCountdown = recorder.countdownSeconds();
        recorder.setCountdownSeconds(0);
        recorder.start();
    });
    m_startRequested = true;
    for (int check = 0; check < kStartChecks; ++check) {
        if (phase() == Phase::recording) return;
        sleep(kStartCheckInterval);
    }
    if (phase() != Phase::recording) throw Failure{{ScriptRunError::Kind::recordingDidNotStart, {}}};
}

void ScriptRunner::Run::performStep(const RecordingScript::Step& step) {
    using Step = RecordingScript::Step;
    SyntheticEvents& events = *m_environment.events;
    if (const auto* open = std::get_if<Step::Open>(&step.action)) {
        this->open(open->target, m_script.app);
    } else if (const auto* wait = std::get_if<Step::Wait>(&step.action)) {
        sleepSeconds(wait->seconds);
    } else if (const auto* click = std::get_if<Step::Click>(&step.action)) {
        const std::optional<QPointF> centre = locate(click->target);
        if (!centre) throw Failure{{ScriptRunError::Kind::elementNotFound, click->target}};
        glide(*centre);
        this->click(*centre);
    } else if (const auto* point = std::get_if<Step::Point>(&step.action)) {
        std::optional<ScreenDisplay> display;
        onMain([&] { display = m_environment.recorder->mainDisplay(); });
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
    onMain([&] { failure = ScriptOpener(*m_environment.launcher).open(target, app); });
    if (failure) throw Failure{*failure};
    sleep(kOpenSettle);
}

std::optional<QPointF> ScriptRunner::Run::locate(const QString& label) {
    for (int search = 0; search < kSearches; ++search) {
        std::optional<qint64> process;
        onMain([&] { process = m_environment.recorder->frontmostProcess(); });
        if (!process) return std::nullopt;
        if (std::unique_ptr<AccessibleTree::Node> application =
                m_environment.accessibility->application(*process)) {
            if (const auto centre = ElementSearch::find(*application, label, m_control->cancelled))
                return centre;
        }
        checkCancellation();
        sleep(kSearchInterval);
    }
    return std::nullopt;
}

void ScriptRunner::Run::glide(QPointF target) {
    SyntheticEvents& events = *m_environment.events;
    const QPointF start = events.pointerLocation().value_or(target);
    for (const QPointF& point : ScriptMotion::glide(start, target)) {
        events.movePointer(point);
        sleep(ScriptMotion::kMoveInterval);
    }
}

void ScriptRunner::Run::click(QPointF point) {
    SyntheticEvents& events = *m_environment.events;
    events.pressLeftButton(point);
    // The button always comes up again, even when the run is cancelled while it is held.
    const bool held = m_control->sleep(ScriptMotion::kButtonHeld, true);
    events.releaseLeftButton(point);
    if (!held) checkCancellation();
}

// Discards the take this run asked for once it has left the countdown and preparation. Not
// cancellable: a cancelled run still cleans up.
void ScriptRunner::Run::cleanUp() {
    const auto deadline = steady_clock::now() + kCleanUpLimit;
    Phase current = phase();
    while ((current == Phase::countdown || current == Phase::preparing) && steady_clock::now() < deadline) {
        if (!m_control->sleep(kStartCheckInterval, false)) throw ShuttingDown{};
        current = phase();
    }
    if (current == Phase::recording || current == Phase::paused)
        onMainUntilDone(
            [&](std::function<void()> done) { m_environment.recorder->discard(std::move(done)); });
}

void ScriptRunner::Run::restoreCountdown() {
    if (!m_savedCountdown) return;
    onMain([&] { m_environment.recorder->setCountdownSeconds(*m_savedCountdown); });
    m_savedCountdown.reset();
}

// ---- ScriptRunner ------------------------------------------------------------------------

ScriptRunner::ScriptRunner(Environment environment, QObject* parent)
    : QObject(parent), m_environment(std::move(environment)), m_control(std::make_shared<Control>()) {}

ScriptRunner::~ScriptRunner() {
    m_control->shutDown();
    if (m_thread.joinable()) m_thread.join();
}

void ScriptRunner::run(const RecordingScript& script) {
    if (m_busy) return;
    m_busy = true;
    if (m_thread.joinable()) m_thread.join();
    m_control->cancelled = false;
    m_thread = std::thread([this, script] {
        Run(*this, script).perform();
        QMetaObject::invokeMethod(this, &ScriptRunner::runEnded, Qt::QueuedConnection);
    });
}

void ScriptRunner::cancel() {
    if (m_busy) m_control->cancel();
}

void ScriptRunner::setRunning(std::optional<RecordingScript> script) {
    m_running = std::move(script);
    emit runningChanged();
}

void ScriptRunner::setStepIndex(int index) {
    if (m_stepIndex == index) return;
    m_stepIndex = index;
    emit stepIndexChanged(index);
}

void ScriptRunner::runEnded() {
    if (m_thread.joinable()) m_thread.join();
    m_busy = false;
    emit finished();
}

} // namespace vistrel
