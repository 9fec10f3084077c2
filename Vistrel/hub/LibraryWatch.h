#pragma once

#include "Vistrel/hub/LibraryModel.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>

namespace vistrel {

class FolderChangeWatch;
class FolderChangeWatcher;

// Tells the library to list again when its folders change on disk: the projects folder (a
// package added, removed or renamed), each listed package (its project saved by a Studio, by
// the command line or by hand) and the Shots folder (a shot saved by a Studio, the command line
// or another window). Changes close together become one call of `changed`. The watched packages
// follow each listing; a folder not made yet is watched from the listing after it appears.
// Main thread only.
class LibraryWatch : public QObject {
public:
    // How long the folders must stay quiet before `changed` runs.
    static constexpr int kSettleMs = 300;

    LibraryWatch(LibraryModel& library, LibraryModel::FolderSource folder, LibraryModel::FolderSource shots,
                 std::shared_ptr<FolderChangeWatcher> watcher, std::function<void()> changed,
                 QObject* parent = nullptr);
    ~LibraryWatch() override;

    // The folders watched now, for tests.
    QStringList watchedFolders() const;

private:
    void follow();
    void watch(const QString& path);

    LibraryModel& library_;
    LibraryModel::FolderSource folder_;
    LibraryModel::FolderSource shots_;
    std::shared_ptr<FolderChangeWatcher> watcher_;
    std::function<void()> changed_;
    std::map<QString, std::unique_ptr<FolderChangeWatch>> watches_;
    QTimer settle_;
};

} // namespace vistrel
