#pragma once

#include "Vistrel/editor/jobs/JobControl.h"

#include "VistrelCore/inputs/InputLog.h"
#include "VistrelCore/project/Project.h"

#include <QCoreApplication>

#include <memory>

namespace vistrel {

class EditorModel;
class LanguageModel;

// Writes the title, description and chapters from the clicks and the transcript: by rules, and
// reworded by the language model when one answers.
class TitleJob {
    Q_DECLARE_TR_FUNCTIONS(TitleJob)
public:
    // Starts it as the model's long job.
    static void start(EditorModel& model);

    // The work, on the pool.
    JobCommit operator()(const JobControl& control) const;

private:
    TitleJob(Project project, InputLog log, std::shared_ptr<LanguageModel> writer);

    Project project_;
    InputLog log_;
    std::shared_ptr<LanguageModel> writer_;
};

} // namespace vistrel
