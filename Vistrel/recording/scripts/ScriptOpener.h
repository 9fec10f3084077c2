#pragma once

// What an "open" step of a recording script opens: a web address (in the script's application
// when it is installed), an existing file or folder by its absolute path (a leading "~" is the
// home folder) with its default application, or an installed application by name or identifier.
// Programs and desktop launchers are never opened by path, so a script cannot run a command.
// Main thread only.

#include "Vistrel/platform/ApplicationLauncher.h"
#include "Vistrel/recording/scripts/ScriptRunError.h"

#include <QString>

#include <optional>

namespace vistrel {

class ScriptOpener {
public:
    explicit ScriptOpener(ApplicationLauncher& launcher) : launcher_(launcher) {}

    // Opens `target`; a target that names nothing opens nothing and is no error.
    std::optional<ScriptRunError> open(const QString& target, const std::optional<QString>& app);

    // The absolute path a target names, with "~" expanded; none for anything else.
    static std::optional<QString> localPath(const QString& target);
    // Executable files and desktop launchers.
    static bool isProgram(const QString& path);

private:
    ApplicationLauncher& launcher_;
};

} // namespace vistrel
