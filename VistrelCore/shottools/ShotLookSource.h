#pragma once

#include "VistrelCore/look/ZoomAngle.h"
#include "VistrelCore/shots/ShotLook.h"

#include <QString>
#include <QUuid>

#include <optional>

namespace vistrel {

class Project;

// A look a shot can take over from elsewhere, in practice from a recording project.
struct ShotLookSource {
    QString name; // the video's title, else the project's name
    std::optional<QUuid> projectID;
    ShotLook look;
    std::optional<ZoomAngle> angle; // the angle that stands for the project's zooms

    // The project's look in shot terms, with a relative background image found in `folder`.
    static ShotLookSource fromProject(const Project& project,
                                      const std::optional<QString>& folder = std::nullopt);

    bool operator==(const ShotLookSource&) const = default;
};

} // namespace vistrel
