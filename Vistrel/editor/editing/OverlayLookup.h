#pragma once

#include "VistrelCore/project/Project.h"

#include <QUuid>

#include <optional>

namespace vistrel::OverlayLookup {

// The annotation or privacy mask with that id in `project`; none when it is gone.
std::optional<Annotation> annotation(const Project& project, const QUuid& id);
std::optional<PrivacyMask> mask(const Project& project, const QUuid& id);

} // namespace vistrel::OverlayLookup
