#pragma once

#include <QString>

namespace vistrel {

// Whether an absolute path lies in a trash folder: the user's ($XDG_DATA_HOME/Trash, by default
// ~/.local/share/Trash), a volume's ".Trash-<uid>" or ".Trash" folder.
bool isInTrash(const QString& absolutePath);

// The user's trash folder, $XDG_DATA_HOME/Trash (by default ~/.local/share/Trash), without a
// trailing "/".
QString userTrashFolder();

} // namespace vistrel
