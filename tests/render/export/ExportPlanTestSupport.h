#pragma once

// Projects of a given shape for the export plan tests.

#include "VistrelCore/project/Project.h"

#include <cstdint>

namespace vistrel::exporttesting {

inline Project projectWithAspect(AspectRatio aspect, std::int64_t pixelWidth = 1920,
                                 std::int64_t pixelHeight = 1080, double durationSeconds = 0) {
    Project project(QStringLiteral("Demo"));
    project.capture.pixelWidth = pixelWidth;
    project.capture.pixelHeight = pixelHeight;
    project.sourceDuration = durationSeconds;
    Look look = project.look();
    look.aspect = aspect;
    project.setLook(look);
    return project;
}

} // namespace vistrel::exporttesting
