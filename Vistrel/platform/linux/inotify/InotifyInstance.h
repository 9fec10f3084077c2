#pragma once

#include <QObject>
#include <QString>

#include <map>
#include <vector>

class QSocketNotifier;

namespace vistrel {

class InotifyFolderWatch;

// One inotify descriptor shared by every folder watch of a watcher. inotify gives a folder
// watched twice the same watch descriptor, so the descriptor is counted by its watches and
// dropped with the last of them. Main thread only.
class InotifyInstance : public QObject {
    Q_OBJECT
public:
    InotifyInstance();
    ~InotifyInstance() override;
    InotifyInstance(const InotifyInstance&) = delete;
    InotifyInstance& operator=(const InotifyInstance&) = delete;

    bool isValid() const { return descriptor_ >= 0; }
    // The watch descriptor for the folder, or -1 when it cannot be watched.
    int add(const QString& folderPath);
    void attach(InotifyFolderWatch* watch);
    void remove(InotifyFolderWatch* watch);

private:
    void readEvents();

    int descriptor_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    std::map<int, std::vector<InotifyFolderWatch*>> watches_;
};

} // namespace vistrel
