#include "Vistrel/onboarding/OnboardingTrial.h"

#include "Vistrel/brands/CatalogNames.h"

#include "Vistrel/recording/RecordingController.h"
#include "VistrelCore/inputs/HubIntent.h"

#include <QApplication>
#include <QTimer>

namespace vistrel {

std::shared_ptr<OnboardingTrial> OnboardingTrial::make(Services services) {
    return std::shared_ptr<OnboardingTrial>(new OnboardingTrial(std::move(services)));
}

OnboardingTrial::OnboardingTrial(Services services) : services_(std::move(services)) {}

OnboardingTrial::~OnboardingTrial() {
    QObject::disconnect(idleWatch_);
}

void OnboardingTrial::announce(const QString& text) const {
    if (services_.announce) services_.announce(text);
}

void OnboardingTrial::takeShot() {
    if (shooting_ || !services_.takeShot) return QApplication::beep();
    shooting_ = true;
    emit changed();
    // The capture may outlive the tour; a trial that is gone by then marks nothing.
    const std::weak_ptr<OnboardingTrial> weak = weak_from_this();
    services_.takeShot([weak](bool saved) {
        const std::shared_ptr<OnboardingTrial> trial = weak.lock();
        if (!trial) return;
        trial->shooting_ = false;
        if (saved && !trial->shotDone_) {
            trial->shotDone_ = true;
            trial->announce(tr("Shot taken. Find it in Shots."));
        }
        emit trial->changed();
    });
}

void OnboardingTrial::recordTake() {
    RecordingController* recorder = services_.recorder;
    if (!recorder || recorder->state().phase != RecordingController::Phase::idle || saved_) return QApplication::beep();
    recorder->settleOptions();
    saved_ = Saved{recorder->options, recorder->showTeleprompter, recorder->projectTypeID};
    if (services_.mainDisplay)
        if (const std::optional<std::uint32_t> display = services_.mainDisplay())
            recorder->options.target = CaptureTarget::display(*display);
    recorder->options.cameraID.reset();
    if (!services_.isGranted || !services_.isGranted(PermissionKind::microphone)) recorder->options.microphoneID.reset();
    recorder->showTeleprompter = false;
    recorder->projectTypeID.reset();
    recorder->takeLimit = kTakeSeconds;
    const std::shared_ptr<OnboardingTrial> self = shared_from_this();
    recorder->finishOverride = [self](const ProjectPackage&) { self->finishTake(); };
    // The first idle after this moment ends the borrowing; the connection holds the trial.
    idleWatch_ = connect(recorder, &RecordingController::stateChanged, recorder,
                         [self](RecordingController::State state) {
                             if (state.phase == RecordingController::Phase::idle) self->restoreRecorder();
                         });
    recording_ = true;
    emit changed();
    recorder->start();
    // A refused start never leaves idle, so no state change comes.
    if (recorder->state().phase == RecordingController::Phase::idle) restoreRecorder();
}

void OnboardingTrial::finishTake() {
    if (services_.libraryChanged) services_.libraryChanged();
    if (services_.showHub) services_.showHub();
    recordDone_ = true;
    announce(tr("Your first take is saved in Projects."));
    emit changed();
}

void OnboardingTrial::restoreRecorder() {
    // Dropping the watch may drop the last hold on this trial: keep it until the end.
    const std::shared_ptr<OnboardingTrial> keep = shared_from_this();
    QObject::disconnect(idleWatch_);
    idleWatch_ = {};
    if (RecordingController* recorder = services_.recorder) {
        recorder->takeLimit.reset();
        if (saved_) {
            // The finish action runs once per take; a take that never started leaves it unused.
            recorder->finishOverride = nullptr;
            recorder->options = saved_->options;
            recorder->showTeleprompter = saved_->teleprompter;
            recorder->projectTypeID = saved_->typeID;
        }
    }
    saved_.reset();
    if (recording_) {
        recording_ = false;
        emit changed();
    }
}

QString OnboardingTrial::answer(const QString& request, const std::vector<ProjectType>& types) {
    if (const std::optional<HubIntent> intent = HubIntent::parse(request, types))
        for (const ProjectType& type : types)
            if (type.id == intent->typeID)
                return tr("Nilo would set this up as %1, with %2.")
                    .arg(CatalogNames::localizedName(type), CatalogNames::shortSummary(type));
    return tr("Nilo couldn't match that to a project type yet. Try mentioning a demo, a tutorial or a bug report.");
}

void OnboardingTrial::ask(const QString& request) {
    const QString trimmed = request.trimmed();
    if (trimmed.isEmpty()) return QApplication::beep();
    niloReply_ = answer(trimmed, services_.projectTypes ? services_.projectTypes() : ProjectType::builtIns());
    announce(*niloReply_);
    niloDone_ = true;
    emit changed();
}

} // namespace vistrel
