#pragma once

// What a saved take's screen recording shows of its log, read after the take is saved: what
// changed as the user clicked and typed, and where the picture moved by itself. The scan decodes
// the stretches around the input and every quiet one, so it runs on a worker once the Studio is up.

#include "VistrelCore/inputs/InputLog.h"
#include "VistrelCore/project/Project.h"
#include "VistrelCore/project/ProjectPackage.h"

#include <optional>
#include <stop_token>

namespace vistrel::TakePictureChanges {

// `log` read from the take's screen recording by readScreenChanges, then with its picture
// changes (PictureChanges::read over the take's length); none when the screen file can't be
// read or `stop` was asked for.
std::optional<InputLog> read(const ProjectPackage& package, const Project& project, const InputLog& log,
                             std::stop_token stop = {});

} // namespace vistrel::TakePictureChanges
