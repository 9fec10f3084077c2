#pragma once

// Where a saved take's picture moved by itself, read from its screen recording after the take is
// saved: the scan decodes every quiet stretch, so it runs on a worker once the Studio is up.

#include "VistrelCore/inputs/InputLog.h"
#include "VistrelCore/project/Project.h"
#include "VistrelCore/project/ProjectPackage.h"

#include <optional>
#include <stop_token>

namespace vistrel::TakePictureChanges {

// `log` with its picture changes read from the take's screen recording (PictureChanges::read
// over the take's length); none when the screen file can't be read or `stop` was asked for.
std::optional<InputLog> read(const ProjectPackage& package, const Project& project, const InputLog& log,
                             std::stop_token stop = {});

} // namespace vistrel::TakePictureChanges
