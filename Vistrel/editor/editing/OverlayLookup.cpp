#include "Vistrel/editor/editing/OverlayLookup.h"

namespace vistrel::OverlayLookup {

std::optional<Annotation> annotation(const Project& project, const QUuid& id) {
    for (const Annotation& annotation : project.timeline.annotations)
        if (annotation.id == id) return annotation;
    return std::nullopt;
}

std::optional<PrivacyMask> mask(const Project& project, const QUuid& id) {
    for (const PrivacyMask& mask : project.timeline.masks)
        if (mask.id == id) return mask;
    return std::nullopt;
}

} // namespace vistrel::OverlayLookup
