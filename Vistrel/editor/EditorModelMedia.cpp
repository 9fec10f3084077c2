// Media the editor makes inside the package: the enhanced narration.

#include "Vistrel/editor/EditorModel.h"

#include "Render/audio/VoiceEnhancer.h"
#include "VistrelCore/support/PackageFileResolver.h"
#include "VistrelCore/support/UserFacingError.h"

#include <QDir>

namespace vistrel {

void EditorModel::enhanceVoice(bool automatic) {
    if (!project_.media.microphone) {
        setMessage(tr("This recording has no microphone track."));
        return;
    }
    // The name comes from the document: only a file inside the package is read.
    const std::optional<QString> input = resolvePackageFile(package_.url, *project_.media.microphone);
    const QString output = QDir(package_.url).filePath(enhancedMicrophoneName);
    const QString title = automatic ? tr("Levelling your voice…") : tr("Enhancing voice…");
    startJob(title, [input, output, automatic](const JobControl& control) -> JobCommit {
        if (!input) throw UserFacingError(tr("The microphone recording is missing from this project."));
        VoiceEnhancer::enhance(*input, output, [&control](double fraction) { control.reportProgress(fraction); },
                               control.stopToken());
        control.throwIfCancelled();
        return [automatic](EditorModel& model) {
            const bool committed = model.edit(tr("Enhance voice"), retime, [](Project& project) {
                project.media.microphoneEnhanced = enhancedMicrophoneName;
                project.audio.useEnhancedMic = true;
                project.media.enhancePending.reset();
            });
            if (committed && automatic) model.save();
        };
    });
}

} // namespace vistrel
