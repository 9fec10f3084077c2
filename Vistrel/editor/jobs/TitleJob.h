#pragma once

#include "Vistrel/editor/jobs/JobControl.h"

#include "VistrelCore/inputs/InputLog.h"
#include "VistrelCore/project/Project.h"

#include <QCoreApplication>

namespace vistrel {

class EditorModel;

// Writes the title, description and chapters from the clicks and the transcript by rules (no
// language model runs on this computer).
class TitleJob {
    Q_DECLARE_TR_FUNCTIONS(TitleJob)
public:
    // Starts it as the model's long job.
    static void start(EditorModel& model);

    // The work, on the pool.
    JobCommit operator()(const JobControl& control) const;

private:
    TitleJob(Project project, InputLog log);

    Project project_;
    InputLog log_;
};

} // namespace vistrel
