#pragma once

// A take of the rig's whole display recorded by the real recorder (its X11 and PulseAudio
// backends), for rig tests that need a project made the way a user makes one.

#include "VistrelCore/project/ProjectPackage.h"

#include <QPoint>
#include <QString>

#include <functional>
#include <optional>

namespace vistrel {

class DesktopRig;
class RecordingController;

struct RigTakeOptions {
    double seconds = 4;
    // The rig's sine source as the microphone; no sound otherwise.
    bool microphone = true;
    // Run once the take has been recording for a second, while it still records: clicks and
    // keys for the input log.
    std::function<void()> during;
    // The project's title; the recorder names it after the date otherwise.
    std::optional<QString> title;
    // A pattern window over the whole display while the take records; without it the take
    // records the windows the test has already shown (a newly mapped window would cover them).
    bool pattern = true;
    // The microphone's PulseAudio source, when not the rig's sine.
    std::optional<QString> microphoneSource;
    // The sound this computer plays (the default output's monitor) into the screen file.
    bool systemAudio = false;
    // Each sentence the recorder puts into the notice banner, as it does.
    std::function<void(const QString&)> noticeShown;
    // Run once the recorder is made, before it starts: to follow what it says of the take.
    std::function<void(RecordingController&)> prepared;
};

// The finished package in the projects folder, or none when the take did not record or finish.
std::optional<ProjectPackage> recordRigTake(const DesktopRig& rig, const RigTakeOptions& options = {});

// A left click at `point` that the screen answers, as a button's does: a panel shows around the
// point for a moment (a click that changes nothing on screen makes no zoom). For `during`.
void clickWithAnswer(const DesktopRig& rig, QPoint point);

} // namespace vistrel
