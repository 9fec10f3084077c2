#pragma once

#include <QObject>

namespace vistrel {

// A watch on one folder, made by a FolderChangeWatcher: sends changed() when the folder's
// entries change (files written, created, deleted or renamed inside it) or the folder itself is
// deleted or moved. The events only say that something happened; the owner looks at the folder
// itself. Events arrive on the thread that made the watch; destroying it stops watching.
class FolderChangeWatch : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void changed();
};

} // namespace vistrel
