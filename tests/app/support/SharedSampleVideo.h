#pragma once

#include <QString>

namespace vistrel {

// Puts the sample recording (writeSampleVideo) at `path`. Rendering it takes seconds, and ctest
// runs every test case in a process of its own, so the first process to need it renders it into
// the build folder, keyed by this test program's file, and every later one copies that file; a
// rebuilt program renders it again.
void writeSharedSampleVideo(const QString& path);

} // namespace vistrel
