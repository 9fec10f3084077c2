#pragma once

#include "Vistrel/editor/jobs/JobControl.h"

#include "VistrelCore/project/Project.h"

#include <QCoreApplication>

#include <memory>

namespace vistrel {

class EditorModel;
class LanguageModel;

// Builds the guide from the clicks; a polish has the language model reword the steps. Without a
// model every step keeps the wording the clicks gave it, and the message says so.
class GuideJob {
    Q_DECLARE_TR_FUNCTIONS(GuideJob)
public:
    enum class Wording { asClicked, polished };

    // Starts it as the model's long job.
    static void start(EditorModel& model, Wording wording);

    // The work, on the pool.
    JobCommit operator()(const JobControl& control) const;

private:
    GuideJob(Guide guide, std::optional<Transcript> transcript, Wording wording, std::shared_ptr<LanguageModel> writer);

    Guide guide_;
    std::optional<Transcript> transcript_;
    Wording wording_;
    std::shared_ptr<LanguageModel> writer_;
};

} // namespace vistrel
