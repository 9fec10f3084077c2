#include "Vistrel/recording/overlays/TakeNotes.h"

#include "Vistrel/recording/RecordingController.h"
#include "Vistrel/recording/scripts/ScriptRunner.h"

#include <QCoreApplication>

namespace vistrel {

TakeNotes TakeNotes::of(const RecordingController& recorder, const ScriptRunner* scripts) {
    TakeNotes notes;
    notes.keepUpWarning = recorder.keepUpWarning();
    if (scripts && scripts->running())
        notes.script = QCoreApplication::translate("TakeNotes", "Script “%1” is running")
                           .arg(ScriptRunner::shownName(*scripts->running()));
    return notes;
}

} // namespace vistrel
