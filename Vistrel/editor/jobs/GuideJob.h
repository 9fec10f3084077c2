#pragma once

#include "Vistrel/editor/jobs/JobControl.h"

#include "VistrelCore/project/Project.h"

#include <QCoreApplication>

namespace vistrel {

class EditorModel;

// Builds the guide from the clicks. Without a language model every step keeps the wording the
// clicks gave it, also when a polish was asked for.
class GuideJob {
    Q_DECLARE_TR_FUNCTIONS(GuideJob)
public:
    enum class Wording { asClicked, polished };

    // Starts it as the model's long job.
    static void start(EditorModel& model, Wording wording);

    // The work, on the pool.
    JobCommit operator()(const JobControl& control) const;

private:
    GuideJob(Guide guide, Wording wording);

    Guide guide_;
    Wording wording_;
};

} // namespace vistrel
