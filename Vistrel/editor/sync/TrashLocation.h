#pragma once

#include <QString>

namespace vistrel {

// Whether an absolute path lies in a trash folder: the user's ($XDG_DATA_HOME/Trash, by default
// ~/.local/share/Trash), a volume's ".Trash-<uid>" or ".Trash" folder.
bool isInTrash(const QString& absolutePath);

} // namespace vistrel
