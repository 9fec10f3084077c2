#pragma once

#include "Vistrel/editor/jobs/JobControl.h"

#include "VistrelCore/project/Project.h"

#include <QCoreApplication>
#include <QString>
#include <QUuid>

#include <vector>

namespace vistrel {

class EditorModel;

// Makes privacy blurs follow their content: one blur the user asked for, or the face blurs a
// privacy scan added (a face lost at once is skipped, the others still followed). Each track is
// written into the live project by the blur's id, so a blur deleted meanwhile stays deleted.
class BlurTrackingJob {
    Q_DECLARE_TR_FUNCTIONS(BlurTrackingJob)
public:
    static constexpr double trackingRate = 15.0;

    // Follows the blur with that id as the model's long job; nothing without such a blur.
    static void start(EditorModel& model, const QUuid& id);
    // Follows the face blurs, as they were added, as the model's long job.
    static void startFaces(EditorModel& model, std::vector<PrivacyMask> faces);

    // The work, on the pool.
    JobCommit operator()(const JobControl& control) const;

private:
    enum class Kind { one, faces };
    BlurTrackingJob(Kind kind, std::vector<PrivacyMask> masks, Project project, QString folder);
    JobCommit trackOne(const JobControl& control) const;
    JobCommit trackFaces(const JobControl& control) const;

    Kind kind_;
    std::vector<PrivacyMask> masks_;
    Project project_;
    QString folder_;
};

} // namespace vistrel
