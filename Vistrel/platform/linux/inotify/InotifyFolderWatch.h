#pragma once

#include "Vistrel/platform/FolderChangeWatch.h"

#include <QString>

#include <memory>

class QSocketNotifier;

namespace vistrel {

// A folder watched with inotify, on its own descriptor.
class InotifyFolderWatch final : public FolderChangeWatch {
    Q_OBJECT
public:
    // Null when the folder cannot be watched.
    static std::unique_ptr<InotifyFolderWatch> start(const QString& folderPath);
    ~InotifyFolderWatch() override;

private:
    explicit InotifyFolderWatch(int descriptor);
    void readEvents();

    int descriptor_ = -1;
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace vistrel
