#include "VistrelCore/shottools/ShotLookSource.h"

#include "VistrelCore/project/Project.h"

namespace vistrel {

ShotLookSource ShotLookSource::fromProject(const Project& project, const std::optional<QString>& folder) {
    return {project.meta.title.isEmpty() ? project.name : project.meta.title, project.id,
            ShotLook::fromVideoLook(project.look(), folder, ShotSize::automatic),
            project.representativeAngle()};
}

} // namespace vistrel
