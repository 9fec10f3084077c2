#pragma once

// Shows a file or folder selected in the desktop's file manager. Main thread only.

#include <QString>

namespace vistrel {

class FileReveal {
public:
    virtual ~FileReveal() = default;
    // Opens a file manager window on the folder holding `path` with `path` selected.
    virtual void reveal(const QString& path) = 0;
};

} // namespace vistrel
