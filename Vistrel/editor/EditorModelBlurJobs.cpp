// Privacy blurs that follow their content: one blur on request, and the face blurs among the
// blurs made from a privacy scan's findings.

#include "Vistrel/editor/EditorModel.h"

#include "Render/vision/MaskTracker.h"
#include "VistrelCore/privacy/PIIFinding.h"

#include <algorithm>

namespace vistrel {
namespace {

constexpr double findingMargin = 0.004;
constexpr double trackingRate = 15.0;
constexpr double repeatDistance = 0.02;
constexpr std::size_t fewestFacePositions = 3;

const PrivacyMask* findMask(const Project& project, const QUuid& id) {
    const std::vector<PrivacyMask>& masks = project.timeline.masks;
    const auto found =
        std::find_if(masks.begin(), masks.end(), [&id](const PrivacyMask& m) { return m.id == id; });
    return found == masks.end() ? nullptr : &*found;
}

bool repeats(const PrivacyMask& a, const PrivacyMask& b) {
    const bool overlap = a.range.start < b.range.end && b.range.start < a.range.end;
    return a.label == b.label && overlap && a.rect.center().distance(b.rect.center()) < repeatDistance;
}

} // namespace

void EditorModel::addSensitiveMasks(Project& project, const std::vector<PrivacyMask>& masks) {
    std::vector<PrivacyMask>& existing = project.timeline.masks;
    for (const PrivacyMask& mask : masks) {
        if (std::none_of(existing.begin(), existing.end(),
                         [&mask](const PrivacyMask& m) { return repeats(m, mask); }))
            existing.push_back(mask);
    }
}

void EditorModel::setMaskTrack(Project& project, const std::vector<MaskKeyframe>& track, const QUuid& id) {
    updateMask(project, id, [&track](PrivacyMask& mask) { mask.track = track; });
}

void EditorModel::stopFollowing(Project& project, const QUuid& id) {
    updateMask(project, id, [](PrivacyMask& mask) { mask.track.reset(); });
}

void EditorModel::stopFollowing(const QUuid& id) {
    edit(tr("Stop following"), [&id](Project& project) { stopFollowing(project, id); });
}

void EditorModel::trackBlur(const QUuid& id) {
    const PrivacyMask* found = findMask(project_, id);
    if (!found) return;
    const PrivacyMask mask = *found;
    const Project project = project_;
    const QString folder = package_.url;
    startJob(tr("Following the blurred area\u2026"),
             [mask, project, folder](const JobControl& control) -> JobCommit {
                 const std::vector<MaskKeyframe> track = MaskTracker::track(
                     mask, project, folder, trackingRate, [&control](double f) { control.reportProgress(f); },
                     [&control] { return control.isCancelled(); });
                 control.throwIfCancelled();
                 return [track, id = mask.id](EditorModel& model) {
                     // Found again by id: a blur deleted meanwhile stays deleted, and nothing is reported.
                     if (model.edit(tr("Track blur"), [&](Project& p) { setMaskTrack(p, track, id); }))
                         model.setMessage(
                             tr("The blur now follows the content (%1 positions).").arg(track.size()));
                 };
             });
}

void EditorModel::blurSensitiveInfo(const std::vector<PIIFinding>& findings) {
    if (const std::optional<QString> reason = editingBlockedReason()) {
        setMessage(reason);
        return;
    }
    std::vector<PrivacyMask> masks;
    std::vector<PrivacyMask> faces;
    for (const PIIFinding& finding : findings) {
        masks.push_back(finding.makeMask(findingMargin));
        if (finding.kind == PIIDetector::Kind::face) faces.push_back(masks.back());
    }
    edit(tr("Blur sensitive info"), [&masks](Project& project) { addSensitiveMasks(project, masks); });
    setMessage(tr("%1 items blurred").arg(findings.size()) + QStringLiteral(". ") +
               tr("They're on the Overlays track \u2014 select one to adjust it."));
    if (faces.empty()) return;

    // Each face is tracked from the blur as it was added; its result is written into the live
    // project by id, so a blur deleted or skipped as a repeat is left alone.
    const Project project = project_;
    const QString folder = package_.url;
    startJob(tr("Following faces\u2026"), [faces, project, folder](const JobControl& control) -> JobCommit {
        auto followed = std::make_shared<int>(0); // touched on the main thread only
        const double count = double(faces.size());
        for (std::size_t i = 0; i < faces.size(); ++i) {
            PrivacyMask start = faces[i];
            if (start.track && !start.track->empty()) start.rect = start.track->front().rect;
            start.track.reset();
            std::vector<MaskKeyframe> track;
            try {
                track = MaskTracker::track(
                    start, project, folder, trackingRate,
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
                if (model.edit(tr("Track blur"), [&](Project& p) { setMaskTrack(p, track, id); }))
                    ++*followed;
            });
        }
        return [followed](EditorModel& model) {
            if (*followed > 0) model.setMessage(tr("The face blurs now follow the faces."));
        };
    });
}

} // namespace vistrel
