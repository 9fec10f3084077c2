#include "Vistrel/recording/RecordingController.h"

#include "Vistrel/capture/CaptureShortfall.h"
#include "Vistrel/capture/DeviceCapture.h"
#include "Vistrel/capture/DeviceCaptureError.h"
#include "Vistrel/capture/InputMonitor.h"
#include "Vistrel/capture/RecordingClock.h"
#include "Vistrel/capture/RecordingWriter.h"
#include "Vistrel/capture/ScreenAccessError.h"
#include "Vistrel/capture/ScreenCaptureError.h"
#include "Vistrel/capture/TakeLog.h"
#include "Vistrel/recording/overlays/CameraPreviewFeed.h"
#include "Vistrel/support/DateTimeText.h"
#include "VistrelCore/organize/OrganizeNames.h"
#include "VistrelCore/project/ProjectStore.h"
#include "VistrelCore/support/UserFacingError.h"

#include <QDir>
#include <QFileInfo>
#include <utility>
#include <QLocale>
#include <QStorageInfo>

namespace vistrel {

namespace {

// How long a take without a countdown waits for its encoder before its clock starts anyway (the
// frames then queue, as they did before).
constexpr double kEncoderOpenSeconds = 2;

QString pauseMessage(SystemEvents::Event event) {
    const QString tail = u' ' + RecordingController::tr("Resume from the system tray or the control bar.");
    switch (event) {
    case SystemEvents::Event::sleep:
        return RecordingController::tr("Recording paused because the computer went to sleep.") + tail;
    case SystemEvents::Event::displaySleep:
        return RecordingController::tr("Recording paused because the display went to sleep.") + tail;
    case SystemEvents::Event::userSwitch:
        return RecordingController::tr("Recording paused because you switched user.") + tail;
    case SystemEvents::Event::screenLock:
        return RecordingController::tr("Recording paused because the screen was locked.") + tail;
    }
    return {};
}

} // namespace

RecordingController::RecordingController(Environment environment, QObject* parent)
    : TakeActivity(parent), env_(std::move(environment)) {
    countdownTimer_.setTimerType(Qt::PreciseTimer);
    countdownTimer_.setInterval(env_.countdownStep);
    connect(&countdownTimer_, &QTimer::timeout, this, &RecordingController::runCountdownStep);
    ticker_.setInterval(env_.tickInterval);
    connect(&ticker_, &QTimer::timeout, this, &RecordingController::tick);
    flushTimer_.setInterval(env_.flushInterval);
    connect(&flushTimer_, &QTimer::timeout, this, &RecordingController::flush);
}

RecordingController::~RecordingController() {
    // A take still under way keeps its files: its package stays "recording" for recovery.
    if (worker_.joinable()) worker_.join();
    releaseTake(false);
    settleRest();
}

// ---- State -----------------------------------------------------------------------------------

void RecordingController::setState(State state) {
    if (state_ == state) return;
    const bool wasRunning = isTakeRunning();
    state_ = state;
    emit stateChanged(state_);
    if (wasRunning != isTakeRunning()) emit takeRunningChanged(isTakeRunning());
}

void RecordingController::setLastError(std::optional<QString> message) {
    if (lastError_ == message) return;
    lastError_ = std::move(message);
    emit lastErrorChanged();
}

void RecordingController::notify(const QString& message) {
    // The banner holds one text and is out of sight while recording: what a take says later joins
    // what it said before instead of replacing it unread.
    if (!takeNotices_.contains(message)) takeNotices_ << message;
    postedNotice_ = takeNotices_.join(u' ');
    if (env_.showNotice) env_.showNotice(*postedNotice_);
}

void RecordingController::restoreHiddenWindows() {
    if (env_.windows) env_.windows->restoreToFront();
}

std::optional<std::uint32_t> RecordingController::targetDisplay() const {
    switch (options.target.kind) {
    case CaptureTarget::Kind::display:
    case CaptureTarget::Kind::area:
        return options.target.displayID;
    case CaptureTarget::Kind::window:
    case CaptureTarget::Kind::device:
        return std::nullopt;
    }
    return std::nullopt;
}

void RecordingController::showCountdownBadge() {
    if (env_.furniture && showsCountdownOverlay) env_.furniture->showCountdown(countdownLeft_, targetDisplay());
}

void RecordingController::removeFurniture() {
    furnitureWait_ = -1;
    if (!env_.furniture) return;
    env_.furniture->hideCountdown();
    env_.furniture->hideCamera();
    env_.furniture->removeStatusItem();
    env_.furniture->hideControlBar();
}

QFuture<void> RecordingController::restFuture() {
    if (state_.phase == Phase::idle) {
        QPromise<void> ready;
        ready.start();
        ready.finish();
        return ready.future();
    }
    if (!rest_) {
        rest_ = std::make_shared<QPromise<void>>();
        rest_->start();
    }
    return rest_->future();
}

void RecordingController::settleRest() {
    if (!rest_) return;
    std::shared_ptr<QPromise<void>> rest = std::move(rest_);
    rest->finish();
}

void RecordingController::endAtIdle(bool restoreToFront) {
    removeFurniture();
    if (restoreToFront) restoreHiddenWindows();
    setPhase(Phase::idle);
    endTakeHooks();
    settleRest();
}

// ---- Start gate ------------------------------------------------------------------------------

// The screen itself could not be had (the desktop's sharing failed, no display): the screen check
// says so until a take's screen starts. A picked window that closed is the take's own matter.
void RecordingController::noteScreenRefusal(const std::exception& error) {
    const auto* capture = dynamic_cast<const ScreenCaptureError*>(&error);
    if (dynamic_cast<const ScreenAccessError*>(&error) || (capture && capture->kind() == ScreenCaptureError::Kind::noDisplay))
        screenRefused_ = true;
}

void RecordingController::start() {
    if (state_.phase != Phase::idle) return;
    setLastError(std::nullopt);
    // What the banner says about the last take (it stopped, it could not start) is stale now.
    if (postedNotice_ && env_.withdrawNotice) env_.withdrawNotice(*postedNotice_);
    postedNotice_.reset();
    takeNotices_.clear();
    pressesMissing_ = false;
    settleOptions();
    if (env_.isGranted && !env_.isGranted(PermissionKind::screen)) {
        needsScreenPermission_ = true;
        return;
    }
    needsScreenPermission_ = false;
    if (const std::optional<qint64> free = env_.freeDiskSpace ? env_.freeDiskSpace() : std::nullopt;
        free && *free < kMinimumStartBytes) {
        const QString message = TakeLog::diskSpaceRefusal(*free);
        setLastError(message);
        notify(message);
        restoreHiddenWindows();
        return;
    }
    if (!takeLimit) saveOptions();
    setPhase(Phase::preparing);
    try {
        prepare();
    } catch (const std::exception& error) {
        abandonTake(describe(error));
        return;
    }
    if (env_.windows) env_.windows->hideForTake();
    countdownLeft_ = countdownSeconds;
    if (countdownLeft_ >= 1) {
        setState({Phase::countdown, countdownLeft_});
        showCountdownBadge();
        countdownTimer_.start();
    } else {
        // Capture starts from the event loop, as after a countdown.
        QTimer::singleShot(0, this, [this] {
            if (state_.phase == Phase::preparing && screen_ && !ticker_.isActive()) beginCapture();
        });
    }
}

std::optional<qint64> RecordingController::freeDiskSpace() {
    const QString root = ProjectStore::projectsRoot();
    QDir().mkpath(root);
    QStorageInfo volume(root);
    if (!volume.isValid() || !volume.isReady()) return std::nullopt;
    const qint64 available = volume.bytesAvailable();
    if (available < 0) return std::nullopt;
    return available;
}

// ---- Preparation and teardown ----------------------------------------------------------------

QString RecordingController::takeTitle() const {
    return OrganizeNames::recordingName(dateTimeText(env_.now(), QStringLiteral("yMMddjmm")));
}

void RecordingController::prepare() {
    setKeepUpWarning(std::nullopt);
    QString title = takeTitle();
    package_ = ProjectPackage(ProjectStore::createPackage(title, ProjectStore::projectsRoot()));
    // Two takes in one minute get folders "… 2", "… 3": their names carry the same number, so
    // no two takes share one name.
    const QString folderName = QFileInfo(package_->url).fileName().chopped(ProjectStore::packageExtension.size() + 1);
    if (const qsizetype space = folderName.lastIndexOf(u' '); space > 0) {
        bool numbered = false;
        const int number = folderName.mid(space + 1).toInt(&numbered);
        if (numbered && number > 1 && !title.endsWith(u' ' + QString::number(number)))
            title += u' ' + QString::number(number);
    }
    clock_ = std::make_unique<RecordingClock>();
    auto writer = std::make_unique<RecordingWriter>(package_->fileURL(QStringLiteral("screen.mov")), env_.writerOptions);
    if (!env_.makeScreenSource) throw UserFacingError(tr("No display is available to record."));
    std::unique_ptr<ScreenSource> source;
    QSize size;
    try {
        source = env_.makeScreenSource(options.target, *writer, *clock_);
        size = source->configure(options);
    } catch (const std::exception& error) {
        noteScreenRefusal(error);
        throw;
    }
    writer->configureVideo(size.width(), size.height(), options.codec, options.frameRate);
    if (options.systemAudio) writer->configureAudio(2, 48000);
    // The encoder opens during the rest of the preparation and the countdown, not on the first frame.
    writer->open();

    // Failures are reported on capture threads; they only post to the main thread. The
    // controller outlives every take object, and a post to it after its end is dropped.
    connect(source.get(), &ScreenSource::error, this,
            [this](const QString& description) {
                diagnostics_ << TakeLog::streamFailureLine(QStringLiteral("screen"), description);
                stopAfterFailure(tr("Recording stopped: %1").arg(description));
            },
            Qt::QueuedConnection);
    connect(source.get(), &ScreenSource::soundLost, this,
            [this](const QString& sentence) {
                systemAudioProblem_ = sentence;
                noteStreamFailure(QStringLiteral("system audio"), sentence);
            },
            Qt::QueuedConnection);
    writer->setOnFailure([this](const WriterError& error) {
        QMetaObject::invokeMethod(
            this,
            [this, text = error.description()] {
                stopAfterFailure(tr("Recording stopped because the file couldn't be written: %1").arg(text));
            },
            Qt::QueuedConnection);
    });
    screen_ = std::move(source);
    screenWriter_ = std::move(writer);

    diagnostics_ = {TakeLog::headerLine(env_.appVersion, env_.now()),
                    TakeLog::targetLine(screen_->targetDescription(), size, options.frameRate, options.systemAudio)};
    if (options.microphoneID) prepareDevice(CaptureKind::microphone);
    else diagnostics_ << TakeLog::microphoneLine(std::nullopt, std::nullopt);
    if (options.cameraID) prepareDevice(CaptureKind::camera);
    if (camera_) {
        cameraFeed_ = std::make_shared<CameraPreviewFeed>();
        camera_->videoListener = [feed = cameraFeed_](const QImage& picture) { feed->push(picture); };
    }

    if (options.target.kind != CaptureTarget::Kind::device && env_.makeInputSource) {
        inputSource_ = env_.makeInputSource();
        if (inputSource_) input_ = std::make_unique<InputMonitor>(package_->url, *inputSource_, env_.elementLocator,
                                                                    env_.ownWindows);
    }

    Project project(title);
    project.state = RecordingState::recording;
    project.capture.pixelWidth = size.width();
    project.capture.pixelHeight = size.height();
    project.capture.scale = screen_->scale();
    project.capture.frameRate = options.frameRate;
    project.capture.targetDescription = screen_->targetDescription();
    project.capture.documentTitle = screen_->documentTitle();
    project.capture.appVersion = env_.appVersion;
    package_->save(project);
    project_ = project;
    flush_ = std::make_shared<FlushGuard>(package_->inputLogJournalFile(project));
}

void RecordingController::prepareDevice(CaptureKind kind) {
    const bool microphone = kind == CaptureKind::microphone;
    const QString deviceID = microphone ? *options.microphoneID : *options.cameraID;
    const bool granted = !env_.isGranted || env_.isGranted(microphone ? PermissionKind::microphone : PermissionKind::camera);
    if (microphone) diagnostics_ << TakeLog::microphoneLine(granted ? QStringLiteral("granted") : QStringLiteral("denied"), deviceID);
    std::optional<QString>& problem = microphone ? micProblem_ : cameraProblem_;
    if (!granted) {
        problem = microphone ? tr("Vistrel isn't allowed to use the microphone. Check that a microphone is "
                                  "connected and enabled in the sound settings.")
                             : tr("Vistrel isn't allowed to use the camera. Check that a camera is connected "
                                  "and that you may use it (the video group).");
        return;
    }
    std::unique_ptr<DeviceCapture> capture;
    try {
        if (!env_.devices) throw DeviceCaptureError(kind);
        capture = std::make_unique<DeviceCapture>(*env_.devices, kind, deviceID,
                                                  package_->fileURL(microphone ? QStringLiteral("mic.mov")
                                                                               : QStringLiteral("camera.mov")),
                                                  *clock_, env_.writerOptions);
    } catch (const std::exception& error) {
        const QString reason = describe(error);
        diagnostics_ << (microphone ? QStringLiteral("microphone setup failed: ") : QStringLiteral("camera setup failed: ")) + reason;
        problem = (microphone ? tr("The microphone couldn't start: %1") : tr("The camera couldn't start: %1")).arg(reason);
        return;
    }
    if (capture->usedFallback())
        deviceNotes_ << (microphone ? tr("Your chosen microphone wasn't connected, so “%1” was used.")
                                    : tr("Your chosen camera wasn't connected, so “%1” was used."))
                            .arg(capture->deviceName());
    connect(capture.get(), &DeviceCapture::problem, this, [this, microphone](const QString& sentence) {
        (microphone ? micProblem_ : cameraProblem_) = sentence;
        noteStreamFailure(microphone ? QStringLiteral("microphone") : QStringLiteral("camera"), sentence);
    });
    if (microphone) {
        capture->writer().setOnFailure([this](const WriterError& error) {
            QMetaObject::invokeMethod(
                this,
                [this, text = error.description()] {
                    micProblem_ = tr("Narration stopped saving: %1").arg(text);
                    noteStreamFailure(QStringLiteral("microphone"), *micProblem_);
                },
                Qt::QueuedConnection);
        });
        mic_ = std::move(capture);
    } else {
        camera_ = std::move(capture);
    }
}

void RecordingController::releaseTake(bool discardPackage) {
    countdownTimer_.stop();
    stopTimers();
    if (flush_) {
        {
            std::lock_guard lock(flush_->mutex);
            flush_->closed = true;
        }
        if (flush_->thread.joinable()) flush_->thread.join();
        flush_.reset();
    }
    stopCaptureObjects(EndTime::none);
    if (discardPackage && package_) QDir(package_->url).removeRecursively();
    // Sources hold the writer, the monitor its event source, every capture the clock.
    screen_.reset();
    input_.reset();
    mic_.reset();
    camera_.reset();
    cameraFeed_.reset();
    screenWriter_.reset();
    inputSource_.reset();
    clock_.reset();
    project_.reset();
    package_.reset();
    diagnostics_.clear();
    deviceNotes_.clear();
    micProblem_.reset();
    cameraProblem_.reset();
    systemAudioProblem_.reset();
}

// ---- Countdown and capture start -------------------------------------------------------------

void RecordingController::runCountdownStep() {
    if (state_.phase != Phase::countdown) {
        countdownTimer_.stop();
        return;
    }
    --countdownLeft_;
    if (countdownLeft_ >= 1) {
        setState({Phase::countdown, countdownLeft_});
        showCountdownBadge();
        return;
    }
    countdownTimer_.stop();
    if (env_.furniture) env_.furniture->hideCountdown();
    setPhase(Phase::preparing);
    beginCapture();
}

void RecordingController::beginCapture() {
    if (!screen_) {
        endAtIdle(true);
        return;
    }
    // Without a countdown the encoder may still be opening: frames would queue behind it and drop.
    if (screenWriter_) screenWriter_->awaitOpened(kEncoderOpenSeconds);
    if (camera_) camera_->start();
    if (mic_ && takeHooks.microphone) mic_->audioListener = takeHooks.microphone;
    savedPackage_.reset();
    takeHooksStarted_ = true;
    if (takeHooks.started) takeHooks.started(targetDisplay(), mic_ != nullptr);
    // Where the desktop records our windows, the grab's first picture waits for them to go.
    if (!env_.ownWindowsKeptOut && targetDisplay() && env_.windows) env_.windows->putAwayForCapture();
    if (mic_) mic_->start();
    if (input_) {
        input_->start();
        // Said once: every later take on this desktop is the same.
        const QString missing = inputSource_->missingPressesNotice();
        pressesMissing_ = input_->coverage() == InputEventSource::Coverage::unavailable && !missing.isEmpty();
        if (pressesMissing_ && !missingPressesNoticeShown_) {
            missingPressesNoticeShown_ = true;
            notify(missing);
        }
    }
    try {
        screen_->start();
    } catch (const std::exception& error) {
        noteScreenRefusal(error);
        abandonTake(describe(error));
        return;
    }
    screenRefused_ = false;
    setPhase(Phase::recording);
    figuresStart_ = TakeFigures::Start::now();
    if (env_.systemEvents)
        systemObserver_ = connect(env_.systemEvents, &SystemEvents::happened, this, &RecordingController::pauseForSystemEvent);
    elapsed_ = 0;
    ticks_ = 0;
    emit elapsedChanged(elapsed_);
    ticker_.start();
    flushTimer_.start();
    furnitureWait_ = kFurnitureWaitTicks;
}

void RecordingController::showFurnitureWhenCaptured(const std::optional<double>& time) {
    if (furnitureWait_ < 0 || (!time && --furnitureWait_ > 0)) return;
    furnitureWait_ = -1;
    // A window take's stream holds that window alone; a display or area one holds whatever is on
    // screen, so on a desktop that cannot leave our windows out the bar, the camera preview and the
    // notes would be recorded.
    if (!env_.ownWindowsKeptOut && targetDisplay()) {
        const bool barShown = env_.furniture && env_.furniture->showOffScreen(*this, targetDisplay());
        if (!ownWindowsNoticeShown_) {
            ownWindowsNoticeShown_ = true;
            notify(barShown ? tr("This desktop records Vistrel's own windows too. The control bar stays on screen "
                                 "and will be in the video, since there's no tray to hold it; the camera preview "
                                 "and your notes stay hidden while you record.")
                            : tr("This desktop records Vistrel's own windows too, so the control bar, the camera "
                                 "preview and your notes stay hidden while you record. Stop from Vistrel's icon in "
                                 "the tray or with your shortcut."));
        }
        emit takePanelsShown();
        return;
    }
    if (env_.furniture) env_.furniture->showForTake(*this, cameraFeed_, targetDisplay());
    if (takeHooksStarted_ && takeHooks.captured) takeHooks.captured();
    emit takePanelsShown();
}

void RecordingController::setTarget(const CaptureTarget& target, const std::optional<QString>& name) {
    const bool renamed = name && targetName() != name;
    if (target == options.target && !renamed) return;
    options.target = target;
    // The last name is kept while other targets come and go: going back to its window names it.
    if (name) targetName_.emplace(target, *name);
    emit targetChanged();
}

std::optional<QString> RecordingController::targetName() const {
    if (!targetName_ || targetName_->first != options.target) return std::nullopt;
    return targetName_->second;
}

void RecordingController::settleOptions() {
    if (!env_.settleOptions) return;
    const std::optional<QString> microphone = options.microphoneID;
    env_.settleOptions(options);
    if (options.microphoneID != microphone) emit microphoneChanged();
}

void RecordingController::fillSettledOptions() {
    if (!env_.fillSettledOptions) return;
    const std::optional<QString> microphone = options.microphoneID;
    env_.fillSettledOptions(options);
    if (options.microphoneID != microphone) emit microphoneChanged();
}

std::optional<CaptureDeviceInfo> RecordingController::takeFilledMicrophone() {
    return env_.takeFilledMicrophone ? env_.takeFilledMicrophone() : std::nullopt;
}

void RecordingController::chooseMicrophone(const std::optional<QString>& id) {
    settleOptions();
    if (options.microphoneID == id) return;
    options.microphoneID = id;
    emit microphoneChanged();
}

void RecordingController::saveOptions() {
    settleOptions();
    if (env_.saveOptions) env_.saveOptions(options, countdownSeconds);
    emit optionsSaved();
}

void RecordingController::cancelCountdown() {
    if (state_.phase != Phase::countdown) return;
    countdownTimer_.stop();
    if (env_.furniture) env_.furniture->hideCountdown();
    setPhase(Phase::finishing);
    QTimer::singleShot(0, this, &RecordingController::discardCancelledTake);
}

void RecordingController::discardCancelledTake() {
    releaseTake(true);
    endAtIdle(true);
}

void RecordingController::abandonTake(const QString& message) {
    releaseTake(true);
    setLastError(message);
    notify(message);
    endAtIdle(true);
}

// ---- Commands --------------------------------------------------------------------------------

void RecordingController::toggle(StopMethod via) {
    switch (state_.phase) {
    case Phase::countdown:
        cancelCountdown();
        break;
    case Phase::idle:
        QTimer::singleShot(0, this, &RecordingController::start);
        break;
    case Phase::recording:
    case Phase::paused:
        QTimer::singleShot(0, this, [this, via] { stop(via); });
        break;
    case Phase::preparing:
    case Phase::finishing:
        break;
    }
}

void RecordingController::pause() {
    if (state_.phase != Phase::recording) return;
    if (clock_) clock_->pause();
    if (input_) input_->setPaused(true);
    setPhase(Phase::paused);
}

void RecordingController::resume() {
    if (state_.phase != Phase::paused) return;
    if (clock_) clock_->resume();
    if (input_) input_->setPaused(false);
    setPhase(Phase::recording);
}

QFuture<void> RecordingController::discard() {
    if (state_.phase == Phase::countdown) {
        QFuture<void> rest = restFuture();
        cancelCountdown();
        return rest;
    }
    if (state_.phase != Phase::recording && state_.phase != Phase::paused) return restFuture();
    setPhase(Phase::finishing);
    QFuture<void> rest = restFuture();
    stopTimers();
    removeFurniture();
    runOffMainThread([this] { stopCaptureObjects(EndTime::none); },
                     [this] {
                         releaseTake(true);
                         endAtIdle(true);
                     });
    return rest;
}

QFuture<void> RecordingController::stopAndWait() {
    switch (state_.phase) {
    case Phase::idle:
        return restFuture();
    case Phase::recording:
    case Phase::paused:
        return stop(StopMethod::remote);
    case Phase::countdown:
        return discard();
    case Phase::preparing:
    case Phase::finishing:
        // Preparation and capture start run on the main thread to their end; finishing settles
        // the future when it reaches idle.
        return restFuture();
    }
    return restFuture();
}

// ---- Supervision -----------------------------------------------------------------------------

void RecordingController::stopTimers() {
    ticker_.stop();
    flushTimer_.stop();
    if (systemObserver_) disconnect(systemObserver_);
}

void RecordingController::tick() {
    if (!clock_) return;
    const std::optional<double> time = clock_->elapsed();
    showFurnitureWhenCaptured(time);
    if (!time) return;
    elapsed_ = *time;
    ++ticks_;
    emit elapsedChanged(elapsed_);
    if (ticks_ % kKeepUpCheckTicks == 0) checkKeepingUp(*time);
    if (takeLimit && *time >= *takeLimit && state_.phase == Phase::recording) {
        QTimer::singleShot(0, this, [this] { stop(StopMethod::remote); });
        return;
    }
    if (ticks_ % kDiskCheckTicks != 0 || !env_.freeDiskSpace) return;
    if (const std::optional<qint64> free = env_.freeDiskSpace(); free && *free < kMinimumRunningBytes)
        QTimer::singleShot(0, this, [this] {
            stopAfterFailure(
                tr("Recording stopped because the disk is almost full. Everything up to now was saved."));
        });
}

void RecordingController::stopAfterFailure(const QString& message) {
    if (state_.phase != Phase::recording && state_.phase != Phase::paused) return;
    setLastError(message);
    stop(StopMethod::remote).then(this, [this, message] {
        notify(message);
        restoreHiddenWindows();
    });
}

void RecordingController::noteStreamFailure(const QString& stream, const QString& sentence) {
    // Posted from a capture thread: one that lands after the take was released says nothing.
    if (!screen_) return;
    diagnostics_ << TakeLog::streamFailureLine(stream, sentence);
    notify(sentence);
}

void RecordingController::checkKeepingUp(double recordedSeconds) {
    if (!screen_ || !screenWriter_) return;
    const std::optional<RecordingWriter::Counts> microphone =
        mic_ ? std::optional(mic_->writer().counts()) : std::nullopt;
    const std::optional<std::int64_t> grabbed = options.target.kind == CaptureTarget::Kind::window
                                                    ? std::nullopt
                                                    : std::optional(screen_->framesReceived());
    const CaptureShortfall shortfall =
        CaptureShortfall::measure(recordedSeconds, options.frameRate, grabbed, screenWriter_->counts(), microphone);
    setKeepUpWarning(shortfall.sentence(options.frameRate, options.codec));
}

void RecordingController::reportFigures(const StopResult& result) {
    if (!env_.takeFigures || !screen_ || !screenWriter_) return;
    TakeFigures figures;
    figures.recordedSeconds = result.recordedSeconds.value_or(0);
    const auto now = std::chrono::steady_clock::now();
    figures.wallSeconds = std::chrono::duration<double>(now - figuresStart_.at).count();
    figures.stopSeconds = std::chrono::duration<double>(now - stopAsked_).count();
    figures.frameRate = options.frameRate;
    figures.codec = options.codec;
    figures.target = options.target.kind;
    if (options.target.kind != CaptureTarget::Kind::window) figures.framesGrabbed = screen_->framesReceived();
    figures.screen = screenWriter_->counts();
    if (mic_) figures.microphone = mic_->writer().counts();
    if (camera_) figures.camera = camera_->writer().counts();
    figures.shortfall = CaptureShortfall::measure(figures.recordedSeconds, options.frameRate, figures.framesGrabbed,
                                                  figures.screen, figures.microphone);
    figures.processorSeconds = TakeFigures::processorSecondsNow() - figuresStart_.processorSeconds;
    figures.peakMemoryMegabytes = TakeFigures::peakMemoryMegabytesNow();
    env_.takeFigures(figures.json());
}

void RecordingController::setKeepUpWarning(std::optional<QString> warning) {
    if (keepUpWarning_ == warning) return;
    keepUpWarning_ = std::move(warning);
    emit keepUpWarningChanged();
}

void RecordingController::pauseForSystemEvent(SystemEvents::Event event) {
    if (state_.phase != Phase::recording) return;
    pause();
    notify(pauseMessage(event));
}

void RecordingController::endTakeHooks() {
    if (!takeHooksStarted_) return;
    takeHooksStarted_ = false;
    const std::optional<QString> package = std::exchange(savedPackage_, std::nullopt);
    if (takeHooks.ended) takeHooks.ended(package);
}

double RecordingController::microphoneLevel() const {
    // The capture objects belong to the finishing worker once the take stops; read only before.
    if ((state_.phase != Phase::recording && state_.phase != Phase::paused) || !mic_) return 0;
    return mic_->smoothedLevel();
}

} // namespace vistrel
