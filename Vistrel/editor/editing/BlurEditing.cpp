
#include "Vistrel/editor/editing/BlurEditing.h"

#include "Vistrel/editor/EditorModel.h"

#include "Vistrel/editor/jobs/BlurTrackingJob.h"

#include "VistrelCore/privacy/PIIFinding.h"

#include <algorithm>

namespace vistrel {
namespace {

constexpr double findingMargin = 0.004;
constexpr double repeatDistance = 0.02;

bool repeats(const PrivacyMask& a, const PrivacyMask& b) {
    const bool overlap = a.range.start < b.range.end && b.range.start < a.range.end;
    return a.label == b.label && overlap && a.rect.center().distance(b.rect.center()) < repeatDistance;
}

} // namespace

void BlurEditing::addSensitiveMasks(Project& project, const std::vector<PrivacyMask>& masks) {
    std::vector<PrivacyMask>& existing = project.timeline.masks;
    for (const PrivacyMask& mask : masks) {
        if (std::none_of(existing.begin(), existing.end(),
                         [&mask](const PrivacyMask& m) { return repeats(m, mask); }))
            existing.push_back(mask);
    }
}

void BlurEditing::setMaskTrack(Project& project, const std::vector<MaskKeyframe>& track, const QUuid& id) {
    OverlayEditing::updateMask(project, id, [&track](PrivacyMask& mask) { mask.track = track; });
}

void BlurEditing::stopFollowing(Project& project, const QUuid& id) {
    OverlayEditing::updateMask(project, id, [](PrivacyMask& mask) { mask.track.reset(); });
}

void BlurEditing::stopFollowing(const QUuid& id) {
    document().edit(tr("Stop following"), [&id](Project& project) { stopFollowing(project, id); });
}

void BlurEditing::blurSensitiveInfo(const std::vector<PIIFinding>& findings) {
    if (refusedWhileBlocked()) return;
    std::vector<PrivacyMask> masks;
    std::vector<PrivacyMask> faces;
    for (const PIIFinding& finding : findings) {
        masks.push_back(finding.makeMask(findingMargin));
        if (finding.kind == PIIDetector::Kind::face) faces.push_back(masks.back());
    }
    document().edit(tr("Blur sensitive info"),
                    [&masks](Project& project) { addSensitiveMasks(project, masks); });
    session().setMessage(tr("%n items blurred", nullptr, int(findings.size())) + QStringLiteral(". ") +
                         tr("They're on the Overlays track \u2014 select one to adjust it."));
    if (faces.empty()) return;

    // Each face is tracked from the blur as it was added; its result is written into the live
    // project by id, so a blur deleted or skipped as a repeat is left alone.
    BlurTrackingJob::startFaces(model(), std::move(faces));
}

} // namespace vistrel
