#pragma once

#include <QString>
#include <QStringList>

namespace vistrel {

// Shows files or folders selected in the desktop's file manager. Main thread only.
class FileReveal {
public:
    virtual ~FileReveal() = default;
    // Opens a file manager window on the folder holding `paths` with every one of them selected
    // (items of several folders: the file manager decides what it opens). Nothing for no paths.
    virtual void revealItems(const QStringList& paths) = 0;
    // The same for one item.
    void reveal(const QString& path) { revealItems({path}); }
};

} // namespace vistrel
