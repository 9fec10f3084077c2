#pragma once

#include <QString>

namespace vistrel {

class Project;

// The package file a project's narration is in: the cleaned-up voice while it is used, else the
// microphone's recording, else the screen recording's own sound. A name from the document: open
// it only through resolvePackageFile.
QString narrationFile(const Project& project);

} // namespace vistrel
