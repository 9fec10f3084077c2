// Stopping a take: the capture objects stop on a worker at one end time, the take's log is
// written, the input log is built without the application's hot keys, the recorder's choices are
// applied to the project and the project is finalized; every path ends at idle.

#include "Vistrel/recording/RecordingController.h"

#include "Render/recording/RecordingFinalization.h"
#include "Vistrel/capture/DeviceCapture.h"
#include "Vistrel/capture/InputMonitor.h"
#include "Vistrel/capture/RecordingClock.h"
#include "Vistrel/capture/RecordingWriter.h"
#include "Vistrel/capture/TakeLog.h"
#include "VistrelCore/library/PresetStore.h"
#include "VistrelCore/library/ProjectTypeStore.h"
#include "VistrelCore/look/BrandStore.h"
#include "VistrelCore/platform/SettingsSuite.h"
#include "VistrelCore/support/FileSystemError.h"
#include "VistrelCore/support/UserFacingError.h"

#include <QFileInfo>

namespace vistrel {

namespace {

std::optional<QString> fileName(const std::optional<QString>& path) {
    if (!path) return std::nullopt;
    return QFileInfo(*path).fileName();
}

} // namespace

QFuture<void> RecordingController::stop(StopMethod via) {
    if (state_.phase != Phase::recording && state_.phase != Phase::paused) return restFuture();
    if (state_.phase == Phase::paused && clock_) clock_->resume();
    setPhase(Phase::finishing);
    stopAsked_ = std::chrono::steady_clock::now();
    QFuture<void> rest = restFuture();
    stopTimers();
    furnitureWait_ = -1;
    // The bar stays up showing that the take is being saved; it goes when the take is at rest.
    if (env_.furniture) {
        env_.furniture->removeStatusItem();
        env_.furniture->hideCamera();
    }
    auto result = std::make_shared<StopResult>();
    runOffMainThread([this, result] { *result = stopCaptureObjects(EndTime::whenScreenStops); },
                     [this, via, result] { finishStop(via, *result); });
    return rest;
}

RecordingController::StopResult RecordingController::stopCaptureObjects(EndTime endTime) {
    StopResult result;
    if (screen_) screen_->stop();
    // One end time for every file, taken once the screen has delivered its last frame: no picture
    // lies beyond it, and the sound files, still running, all reach it, so the files end together.
    // (Taken before the screen stops, the frames of the stop's own latency would run past it.)
    std::optional<SampleTime> end;
    if (endTime == EndTime::whenScreenStops && clock_)
        if (const std::optional<double> seconds = clock_->elapsed()) {
            end = SampleTime::fromSeconds(*seconds, 600);
            result.recordedSeconds = seconds;
        }
    // A cancelled take's look-ups are not waited for: its input is thrown away with it.
    if (input_)
        input_->stop(endTime == EndTime::whenScreenStops ? InputMonitor::LookUps::wait : InputMonitor::LookUps::drop);
    if (mic_) result.micFile = mic_->stop(end);
    if (camera_) result.cameraFile = camera_->stop(end);
    if (screenWriter_) screenWriter_->finish(end, RecordingWriter::kFinishTimeoutSeconds);
    return result;
}

void RecordingController::runOffMainThread(std::function<void()> work, std::function<void()> then) {
    if (worker_.joinable()) worker_.join();
    worker_ = std::thread([this, work = std::move(work), then = std::move(then)]() mutable {
        work();
        QMetaObject::invokeMethod(
            this,
            [this, then = std::move(then)] {
                if (worker_.joinable()) worker_.join();
                then();
            },
            Qt::QueuedConnection);
    });
}

void RecordingController::finishStop(StopMethod via, StopResult result) {
    if (screen_)
        diagnostics_ << QStringLiteral("screen frames received: %1, system-audio buffers: %2")
                            .arg(screen_->framesReceived())
                            .arg(screen_->audioBuffersReceived());
    if (screenWriter_) diagnostics_ << screenWriter_->statusLine();
    // The writers are done: their counts are final, and so is what the take lost.
    if (result.recordedSeconds) checkKeepingUp(*result.recordedSeconds);
    if (keepUpWarning_) diagnostics_ << QStringLiteral("kept up: no. ") + *keepUpWarning_;
    if (input_) diagnostics_ << input_->statusLine();
    if (mic_) diagnostics_ << mic_->statusLine();
    if (camera_) diagnostics_ << camera_->statusLine();
    diagnostics_ << deviceNotes_;
    if (!micProblem_ && mic_)
        micProblem_ = TakeLog::microphoneVerdict(result.micFile.has_value(), mic_->buffersReceived(), mic_->deviceName());
    if (!cameraProblem_ && camera_) cameraProblem_ = TakeLog::cameraVerdict(result.cameraFile.has_value());
    reportFigures(result); // the log is written once, with how the take stopped, by finishTake
    finishTake(via, result);
}

void RecordingController::finishTake(StopMethod via, const StopResult& result) {
    // Instead of waiting a while for a flush: an in-flight write completes, no later one lands.
    if (flush_) {
        std::lock_guard lock(flush_->mutex);
        flush_->closed = true;
    }
    if (!package_ || !project_ || !clock_ || !screen_) {
        if (package_) TakeLog::write(package_->url, diagnostics_);
        releaseTake(false);
        endAtIdle(true);
        return;
    }
    InputLog log = input_ ? input_->snapshot(*clock_, screen_->captureAreas()) : InputLog::empty;
    log = TakeLog::withoutHotKeys(std::move(log), env_.hotKeyLabels ? env_.hotKeyLabels() : QStringList{});
    diagnostics_ << TakeLog::stoppedViaLine(via);

    Project project = *project_;
    project.media.microphone = fileName(result.micFile);
    project.media.camera = fileName(result.cameraFile);
    applyRecordingChoices(project);
    TakeLog::write(package_->url, diagnostics_);
    if (projectTitle) project.name = *projectTitle;
    projectTypeID.reset();
    projectTitle.reset();
    if (result.micFile) project.media.enhancePending = true;
    // A microphone that failed part-way keeps the narration it recorded.
    const bool narrationKept = result.micFile && mic_ && mic_->buffersReceived() > 0;
    QStringList notices =
        TakeLog::noticeLines(micProblem_, narrationKept, cameraProblem_, systemAudioProblem_, deviceNotes_);
    if (keepUpWarning_) notices << *keepUpWarning_;
    // The finalizing runs on the worker, on copies of its own (the package, the project and the
    // log), while the take's bar and pill go on saying the recording is being saved. The state
    // stays `finishing` until it is done, so no new take and no second Stop can start meanwhile.
    // Reading the recorded picture around the take's clicks and typing takes about a second a
    // recorded minute: a take that opens a Studio has it read once the Studio shows (see
    // TakePictureReader); one a borrower takes is read before it is handed over, as it was.
    struct Finalizing {
        ProjectPackage package;
        Project project;
        InputLog log;
        std::vector<TimeRange> unseen;
        std::exception_ptr failure;
    };
    auto finalizing = std::make_shared<Finalizing>(
        Finalizing{*package_, std::move(project), std::move(log), screen_->unseen(), nullptr});
    const ScreenReading reading = finishOverride ? ScreenReading::now : ScreenReading::later;
    runOffMainThread(
        [finalizing, via, reading] {
            try {
                finalizeRecording(finalizing->package, finalizing->project, finalizing->log, via, reading,
                                  finalizing->unseen);
            } catch (const std::exception&) {
                finalizing->failure = std::current_exception();
            }
        },
        [this, finalizing, notices = std::move(notices)] {
            openFinishedTake(finalizing->package, notices, finalizing->failure);
        });
}

void RecordingController::openFinishedTake(const ProjectPackage& package, QStringList notices,
                                           const std::exception_ptr& failure) {
    if (failure) {
        QString reason;
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& error) {
            reason = describe(error);
        }
        const QString message = QStringLiteral("Couldn't save the recording: ") + reason +
                                QStringLiteral(" The files are kept in ") + QFileInfo(package.url).fileName() +
                                QStringLiteral(".");
        setLastError(message);
        notify(message);
        restoreHiddenWindows();
        releaseTake(false);
        endAtIdle(false);
        return;
    }
    if (const std::shared_ptr<SettingsSuite> suite = sharedSettingsSuite(); suite && suite->isOpen())
        suite->setText(QStringLiteral("lastRecordedProject"), package.url);
    if (!notices.isEmpty()) {
        // A device's sentence said during the take comes back in its closing line.
        const QString closing = notices.join(QLatin1Char(' '));
        takeNotices_.removeIf([&closing](const QString& said) { return closing.contains(said); });
        notify(closing);
    }
    // The Studio that opens next says what the take lacks, whichever notices the banner held.
    if (pressesMissing_ && inputSource_) notices << inputSource_->missingPressesNotice();
    if (env_.windows) env_.windows->restoreBehind();
    savedPackage_ = package.url;
    if (finishOverride) {
        // The borrower handles this take alone: no editor opens for it.
        const std::function<void(const ProjectPackage&)> borrower = std::move(finishOverride);
        finishOverride = nullptr;
        borrower(package);
    } else {
        if (onFinished) onFinished(package);
        if (!notices.isEmpty()) emit takeHadProblems(package.url, notices.join(QLatin1Char(' ')));
        emit takeFinished(package.url);
    }
    releaseTake(false);
    endAtIdle(false);
}

void RecordingController::applyRecordingChoices(Project& project) {
    const PresetStore presets;
    if (projectTypeID) {
        if (const std::optional<ProjectType> type = ProjectTypeStore().type(*projectTypeID)) {
            const RecordingPreset preset = presets.preset(presetID).value_or(type->recordingPreset(presets));
            type->apply(project, presets, preset);
            diagnostics_ << QStringLiteral("project type: %1, preset: %2").arg(type->name, preset.name);
            if (!type->brandKitID) return;
            const BrandStore brands = BrandStore::inSupportFolder();
            if (const std::optional<BrandPreset> brand = brands.brand(*type->brandKitID)) {
                project.applyBrand(*brand, brand->logo);
                project = project.copyingLogos(package_->url, brands);
                diagnostics_ << QStringLiteral("brand kit: ") + brand->name;
            }
            return;
        }
    }
    const RecordingPreset preset = presets.preset(presetID).value_or(presets.defaultPreset());
    preset.apply(project);
    diagnostics_ << QStringLiteral("preset: ") + preset.name;
}

void RecordingController::flush() {
    if (!flush_ || flush_->running || !package_ || !project_ || !clock_ || !input_ || !screen_) return;
    if (flush_->thread.joinable()) flush_->thread.join();
    flush_->running = true;
    flush_->thread = std::thread([this, guard = flush_.get(), take = std::weak_ptr<FlushGuard>(flush_),
                                  input = input_.get(), clock = clock_.get(), areas = screen_->captureAreas()] {
        const InputLogJournal::Entries entries = input->journalEntries(*clock, areas);
        std::optional<QString> failure;
        {
            std::lock_guard lock(guard->mutex);
            if (!guard->closed) {
                try {
                    guard->journal.append(entries);
                } catch (const FileSystemError& error) {
                    // Kept by the journal for its next append, and by the monitor for the final log.
                    failure = error.reason();
                } catch (const std::exception& error) {
                    failure = QString::fromLocal8Bit(error.what());
                }
            }
        }
        guard->running = false;
        // The controller joins this thread before the take's objects go, so it is still here.
        if (failure)
            QMetaObject::invokeMethod(
                this, [this, take, reason = *failure] { reportJournalFailure(take, reason); }, Qt::QueuedConnection);
    });
}

void RecordingController::reportJournalFailure(const std::weak_ptr<FlushGuard>& take, const QString& reason) {
    // Told only while that take's guard is the recorder's.
    if (!flush_ || take.lock() != flush_ || flush_->failureReported) return;
    flush_->failureReported = true;
    diagnostics_ << QStringLiteral("input journal: ") + reason;
    notify(tr("Clicks and keys couldn't be saved during the take (%1). They're kept and saved when you stop.")
               .arg(reason));
}

} // namespace vistrel
