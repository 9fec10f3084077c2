#include "Vistrel/editor/jobs/VoiceEnhancementJob.h"

#include "Vistrel/editor/EditorModel.h"

#include "Render/audio/VoiceEnhancer.h"
#include "Vistrel/support/BackgroundPriority.h"
#include "VistrelCore/support/PackageFileResolver.h"
#include "VistrelCore/support/UserFacingError.h"

#include <QDir>

#include <exception>
#include <thread>

namespace vistrel {

void VoiceEnhancementJob::start(EditorModel& model, Run run) {
    const EditorDocument& document = model.document();
    const Project& project = document.project();
    if (!project.media.microphone) {
        model.session().setMessage(tr("This recording has no microphone track."));
        return;
    }
    // The name comes from the document: only a file inside the package is read.
    const QString folder = document.package().url;
    const std::optional<QString> input = resolvePackageFile(folder, *project.media.microphone);
    const QString title = run == Run::automatic ? tr("Levelling your voice…") : tr("Enhancing voice…");
    model.jobs().startJob(title,
                          VoiceEnhancementJob(input, QDir(folder).filePath(enhancedMicrophoneName), run));
}

VoiceEnhancementJob::VoiceEnhancementJob(std::optional<QString> input, QString output, Run run)
    : input_(std::move(input)), output_(std::move(output)), run_(run) {}

JobCommit VoiceEnhancementJob::operator()(const JobControl& control) const {
    if (!input_) throw UserFacingError(tr("The microphone recording is missing from this project."));
    const auto enhance = [&] {
        VoiceEnhancer::enhance(
            *input_, output_, [&control](double fraction) { control.reportProgress(fraction); },
            control.stopToken());
    };
    if (run_ == Run::automatic) {
        // The levelling a new take asks for yields to the Studio opening on it (its stage's
        // first pictures): on a lowered thread of its own, as a pool's thread can't be raised back.
        std::exception_ptr failure;
        std::thread([&] {
            lowerThisThread(kAfterTakeNiceness);
            try {
                enhance();
            } catch (...) {
                failure = std::current_exception();
            }
        }).join();
        if (failure) std::rethrow_exception(failure);
    } else {
        enhance();
    }
    control.throwIfCancelled();
    return [run = run_](EditorModel& model) {
        const bool committed =
            model.document().edit(tr("Enhance voice"), EditorDocument::retime, [](Project& project) {
                project.media.microphoneEnhanced = enhancedMicrophoneName;
                project.audio.useEnhancedMic = true;
                project.media.enhancePending.reset();
            });
        if (committed && run == Run::automatic) model.sync().save();
    };
}

} // namespace vistrel
