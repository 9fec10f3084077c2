#pragma once

#include "Vistrel/editor/jobs/JobControl.h"

#include "VistrelCore/inputs/InputLog.h"
#include "VistrelCore/project/Project.h"
#include "VistrelCore/project/ProjectJoiner.h"
#include "VistrelCore/project/ProjectPackage.h"

#include <QCoreApplication>
#include <QString>

#include <memory>
#include <optional>

namespace vistrel {

class EditorModel;

// Joins another recording (a project package or a video file) before or after this one: the
// joined media are made on the pool, and the joined project becomes one undo step, unless the
// project changed meanwhile. Files of a join that was not applied are removed.
class JoiningJob {
    Q_DECLARE_TR_FUNCTIONS(JoiningJob)
public:
    // Another recording to add: the folder of a project package, or a video file.
    struct Source {
        enum class Kind { project, video };
        Kind kind = Kind::project;
        QString url;
        bool operator==(const Source&) const = default;
    };

    // Starts it as the model's long job.
    static void start(EditorModel& model, const Source& source, ProjectJoiner::Placement placement,
                      JoinPoint::Transition transition);

    // The work, on the pool.
    JobCommit operator()(const JobControl& control) const;

private:
    struct Outcome;
    JoiningJob() = default;
    static void commit(EditorModel& model, const Outcome& outcome, const Project& base,
                       ProjectJoiner::Placement placement, JoinPoint::Transition transition, bool& applied);

    Source source_;
    ProjectJoiner::Placement placement_ = ProjectJoiner::Placement::after;
    JoinPoint::Transition transition_{};
    std::optional<QString> unreadableLog_;
    Project base_;
    InputLog baseLog_;
    ProjectPackage package_{QString()};
    std::shared_ptr<Outcome> outcome_;
};

} // namespace vistrel
