#include "Vistrel/editor/jobs/BlurTrackingJob.h"

#include "Vistrel/editor/EditorModel.h"

#include "Render/vision/MaskTracker.h"

#include <algorithm>
#include <memory>

namespace vistrel {
namespace {

constexpr std::size_t fewestFacePositions = 3;

} // namespace

void BlurTrackingJob::start(EditorModel& model, const QUuid& id) {
    const Project& project = model.document().project();
    const std::vector<PrivacyMask>& masks = project.timeline.masks;
    const auto found =
        std::find_if(masks.begin(), masks.end(), [&id](const PrivacyMask& m) { return m.id == id; });
    if (found == masks.end()) return;
    model.jobs().startJob(tr("Following the blurred area\u2026"),
                          BlurTrackingJob(Kind::one, {*found}, project, model.document().package().url));
}

void BlurTrackingJob::startFaces(EditorModel& model, std::vector<PrivacyMask> faces) {
    model.jobs().startJob(tr("Following faces\u2026"),
                          BlurTrackingJob(Kind::faces, std::move(faces), model.document().project(),
                                          model.document().package().url));
}

BlurTrackingJob::BlurTrackingJob(Kind kind, std::vector<PrivacyMask> masks, Project project, QString folder)
    : kind_(kind), masks_(std::move(masks)), project_(std::move(project)), folder_(std::move(folder)) {}

JobCommit BlurTrackingJob::operator()(const JobControl& control) const {
    return kind_ == Kind::one ? trackOne(control) : trackFaces(control);
}

JobCommit BlurTrackingJob::trackOne(const JobControl& control) const {
    const PrivacyMask& mask = masks_.front();
    const std::vector<MaskKeyframe> track = MaskTracker::track(
        mask, project_, folder_, trackingRate, [&control](double f) { control.reportProgress(f); },
        [&control] { return control.isCancelled(); });
    control.throwIfCancelled();
    return [track, id = mask.id](EditorModel& model) {
        // Found again by id: a blur deleted meanwhile stays deleted, and nothing is reported.
        if (model.document().edit(tr("Track blur"),
                                  [&](Project& p) { BlurEditing::setMaskTrack(p, track, id); }))
            model.session().setMessage(
                tr("The blur now follows the content (%n positions).", nullptr, int(track.size())));
    };
}

JobCommit BlurTrackingJob::trackFaces(const JobControl& control) const {
    auto followed = std::make_shared<int>(0); // touched on the main thread only
    const double count = double(masks_.size());
    for (std::size_t i = 0; i < masks_.size(); ++i) {
        PrivacyMask start = masks_[i];
        if (start.track && !start.track->empty()) start.rect = start.track->front().rect;
        start.track.reset();
        std::vector<MaskKeyframe> track;
        try {
            track = MaskTracker::track(
                start, project_, folder_, trackingRate,
                [&control, i, count](double f) { control.reportProgress((double(i) + f) / count); },
                [&control] { return control.isCancelled(); });
        } catch (const CancellationError&) {
            throw;
        } catch (const std::exception&) {
            continue; // this face was lost at once: the others are still followed
        }
        control.throwIfCancelled();
        if (track.size() < fewestFacePositions) continue;
        control.commitPart([track, id = start.id, followed](EditorModel& model) {
            if (model.document().edit(tr("Track blur"),
                                      [&](Project& p) { BlurEditing::setMaskTrack(p, track, id); }))
                ++*followed;
        });
    }
    return [followed](EditorModel& model) {
        if (*followed > 0) model.session().setMessage(tr("The face blurs now follow the faces."));
    };
}

} // namespace vistrel
